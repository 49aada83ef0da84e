// The pause panel and its pages.
#include <string>
#include <vector>

#include "bake/menus/menu_art.h"
#include "bake/menus/widgets.h"
#include "shell/art/pause_assets.h"

namespace tarn::bake {
namespace {

using namespace palette;
using namespace PauseLayout;
using Art = PauseAssets;

// The rows lie left of the layers' middle, so the plate is narrower, to have even margins.
constexpr float Middle = FirstRow.X + FirstRow.Width / 2.0f;

// The lines of text start at `top` of the page, under its symbol if it has one.
Painter Page(std::string_view title, const std::vector<std::string_view>& lines = {}, float top = 0,
             const Icon* symbol = nullptr, Rgba symbolColour = Signal) {
  // The lines and the title are captured as views, so the text itself must outlive the painter, as
  // string literals do. The symbol is likewise kept as a pointer.
  return [=](Canvas& canvas) {
    const Lettering lettering = Kicker(19);
    canvas.Fill(Text(title, {Middle, 14}, lettering), Foothold);
    // Title, gaps of 10 px and rules together fill the row's width. In a row of 200, a title 100
    // wide gives a half of 60 and two rules of 40. The title must stay more than 20 px narrower
    // than the row, or the rules get no length.
    const float half = TextWidth(title, lettering) / 2 + 10;
    const float rule = FirstRow.Width / 2.0f - half;
    for (const float x : {Middle - half - rule, Middle + half})
      canvas.Fill(Box(x, 13, rule, 2), SignalDeep);
    // The symbol's centre lies 50 px above the first line, so a page with a symbol needs a larger
    // top.
    if (symbol != nullptr) DrawIcon(canvas, *symbol, {Middle, top - 50}, 46, symbolColour);
    // The first line stands at the top given and the others follow 26 px apart; a page without
    // lines shows only its title.
    for (float y = top; const std::string_view line : lines) {
      canvas.Fill(Text(line, {Middle, y}, Prose(21)), Wall);
      y += 26;
    }
  };
}

Painter Row(Rectangle face, ButtonDesign design) {
  // The picture holds just this row, so the button is moved up to y = 0 but keeps its x. A face at
  // y = 120 is drawn at 0.
  return [=](Canvas& canvas) { Button(canvas, face.Moved(0, -face.Y), design, /*isLit=*/false); };
}

Painter Sensitivity(int level) {
  return [level](Canvas& canvas) {
    // Level 1 alone is drawn further left, by Level1Shift; the marks below the figure move with
    // it.
    const auto centred =
        canvas.At({SensitivityValue.Center().X - (level == 1 ? Level1Shift : 0), 0});
    canvas.Fill(Text(std::to_string(level), {0, 20}, {HeadingFace, 44, Align::Centre}), Foothold);
    for (int step = 1; step <= 5; ++step) {
      // The five marks start at -31, -18, -5, 8 and 21 and are 10 wide, so they run evenly from
      // -31 to 31 about the figure. At level 2 the first two are lit.
      canvas.Fill(Box(step * 13 - 44, 46, 10, 6), step <= level ? Signal : Lake);
    }
  };
}

void PaintCalibrating(Canvas& canvas) {
  constexpr Vector2 Centre{130, 64};
  Porthole(canvas, Centre, 63, 9);
  DrawIcon(canvas, icons::Target, Centre, 44, Foothold);
  canvas.Fill(Text("HOLD STILL", {Centre.x, 160}, Heading(26)), Foothold);
}

void PaintSpinner(Canvas& canvas) {
  constexpr int Dashes = 16;
  for (int dash = 0; dash < Dashes; ++dash) {
    // The multiplication comes first and keeps this in floating point; dash / Dashes on its own
    // would be a whole number, and 0 for every dash.
    const float start = TwoPi * dash / Dashes;
    // Dashes start 0.39 radians apart and are 0.3 long, which leaves small gaps. Opacity climbs
    // from 1/16 to 1, so the brightest dash meets the faintest and the ring has a head and a tail.
    // Adding 1 keeps the first dash from vanishing.
    canvas.Stroke(Arc(canvas.Centre(), 42, start, start + 0.3f),
                  Signal.Faded((dash + 1.0f) / Dashes), 8, LineEnd::Flat);
  }
}

void AddMainPage(Bakery& bakery) {
  constexpr float SwitchSize = 18;
  bakery.Paint(Art::PauseMainPageTexture, Page("OPTIONS"));
  bakery.Paint(Art::PauseResumeButtonTexture, Row(FirstRow, {"RESUME", &icons::Play, Rank::Main}));
  // The on and off pictures share one rectangle, word and size, so swapping them changes only the
  // symbol and the look of the face.
  bakery.Paint(Art::PauseMusicOnTexture,
               Row(MusicSwitch, {"MUSIC", &icons::Music, Rank::Plain, SwitchSize}));
  bakery.Paint(Art::PauseMusicOffTexture,
               Row(MusicSwitch, {"MUSIC", &icons::MusicOff, Rank::Off, SwitchSize}));
  bakery.Paint(Art::PauseSoundOnTexture,
               Row(SoundSwitch, {"SOUND", &icons::Sound, Rank::Plain, SwitchSize}));
  bakery.Paint(Art::PauseSoundOffTexture,
               Row(SoundSwitch, {"SOUND", &icons::SoundOff, Rank::Off, SwitchSize}));
  bakery.Paint(Art::PauseSensitivityButtonTexture, Row(ThirdRow, {"SENSITIVITY", &icons::Sliders}));
  bakery.Paint(Art::PauseCalibrationButtonTexture, Row(FourthRow, {"CALIBRATE", &icons::Target}));
  bakery.Paint(Art::PauseQuitButtonTexture, Row(FifthRow, {"QUIT", &icons::Power}));
}

void AddSensitivityPage(Bakery& bakery) {
  bakery.Paint(Art::PauseSensitivityPageTexture,
               Page("SENSITIVITY", {"How sharply the runner", "answers your steering."}, 68));
  // The two arrows have no word, only a symbol.
  bakery.Paint(Art::PauseSensitivityDownTexture, Row(DecreaseArrow, {"", &icons::Minus}));
  bakery.Paint(Art::PauseSensitivityUpTexture, Row(IncreaseArrow, {"", &icons::Plus}));
  bakery.Paint(Art::PauseSensitivityLevel1Texture, Sensitivity(1));
  bakery.Paint(Art::PauseSensitivityLevel2Texture, Sensitivity(2));
  bakery.Paint(Art::PauseSensitivityLevel3Texture, Sensitivity(3));
  bakery.Paint(Art::PauseSensitivityLevel4Texture, Sensitivity(4));
  bakery.Paint(Art::PauseSensitivityLevel5Texture, Sensitivity(5));
}

void AddCalibrationPage(Bakery& bakery) {
  // With the top at 72 the three lines stand at 72, 98 and 124.
  bakery.Paint(
      Art::PauseCalibrationPageTexture,
      Page("CALIBRATE", {"If the runner drifts,", "let go of the stick", "and press Start."}, 72));
  bakery.Paint(Art::PauseCalibrationResetTexture, Row(ThirdRow, {"RESET", &icons::Retry}));
  bakery.Paint(Art::PauseCalibrationStartTexture,
               Row(FourthRow, {"START", &icons::Play, Rank::Main}));
  bakery.Paint(Art::PauseCalibratingTexture, PaintCalibrating);
  bakery.Paint(Art::PauseCalibrationSpinnerTexture, PaintSpinner);
}

}  // namespace

void AddPausePanel(Bakery& bakery) {
  bakery.Paint(Art::PausePanelTexture, [](Canvas& canvas) {
    Panel(canvas, Tag({0, 0}, {2 * Middle, Height}, 20));
  });
  // OK, CALIBRATE and START are all cut to the fourth row, and BACK and QUIT to the fifth, so a
  // change to either rectangle reaches every one of them.
  bakery.Paint(Art::PauseConfirmButtonTexture, Row(FourthRow, {"OK", &icons::Tick, Rank::Main}));
  bakery.Paint(Art::PauseBackButtonTexture, Row(FifthRow, {"BACK", &icons::Left}));
  // The symbol is centred at y = 92, above lines at 142, 168 and 194.
  bakery.Paint(
      Art::PauseQuitPageTexture,
      Page("QUIT", {"Leave this world?", "You will start it again", "from its first sector."}, 142,
           &icons::Power, Danger));
  AddMainPage(bakery);
  AddSensitivityPage(bakery);
  AddCalibrationPage(bakery);
}

}  // namespace tarn::bake
