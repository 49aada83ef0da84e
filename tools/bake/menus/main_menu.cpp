// The main menu: the title on the lake, the turbine that is the play button, and the small buttons.
#include "bake/menus/architecture.h"
#include "bake/menus/landscape.h"
#include "bake/menus/logo.h"
#include "bake/menus/menu_art.h"
#include "bake/menus/widgets.h"
#include "bake/paint/noise.h"
#include "bake/runner/figure.h"
#include "shell/art/main_menu_assets.h"

namespace tarn::bake {
namespace {

using namespace palette;
using Art = MainMenuAssets;

// From the end of the tower's jetty toward the name.
void PaintLeap(Canvas& canvas) {
  // The leap is a running pose, tilted and with both legs lifted higher.
  Pose leap = moves::Run(4);
  leap.Spin = 0.1f;
  leap.NearLeg.Lift += 6;
  leap.FarLeg.Lift += 6;
  const Shape trail = Line({{56, 106}}).CurveTo({66, 84}, {82, 68}, {112, 60});
  // Two streaks, the second 11 px to the right and 7.7 px lower; both fade in toward the runner.
  for (const float drop : {0.0f, 11.0f}) {
    canvas.Stroke(trail.Moved({drop, drop * 0.7f}), Ink::Horizontal(56, 120, White.Faded(0), White),
                  2);
  }
  PaintRunner(canvas, leap, {156, 110}, 1.12f);
}

void PaintTitle(Canvas& canvas) {
  constexpr float Height = 138;
  // The waterline is turned from screen height into height within this picture, so the name stands
  // on the lake. It relies on the picture being placed at TitleTop.
  const Vector2 foot(canvas.Centre().x, Waterline - Art::TitleTop);
  {
    // The negative scale turns the name upside down and squashes it: 138 px of height become about
    // 58 of reflection.
    const auto mirrored = canvas.At(foot + Vector2(0, 3), 0, {1, -0.42f});
    Wordmark(canvas, {0, 0}, Height);
    const auto erasing = canvas.Erasing();
    // What is painted here is taken away, as much as its opacity says. Noise stretched to 40 by
    // 2.2 px makes flat ripples that remove 40 to 85 per cent at the foot, rising to everything 54
    // px below it.
    canvas.Shade([&](Vector2 pixel) {
      const float ripple = Ramp(0.4f, 0.7f, Noise(pixel / Vector2(40, 2.2f), 1));
      return Black.Faded(Lerp(0.4f + 0.45f * ripple, 1, Ramp(foot.y, foot.y + 54, pixel.y)));
    });
  }
  // The upright name must wait until the erasing has ended, since that shading covers the whole
  // canvas and would thin the letters too.
  Wordmark(canvas, foot, Height);
  PaintLeap(canvas);
}

void PaintPlayBase(Canvas& canvas) {
  const auto centred = canvas.At(canvas.Centre());
  // Makes a horizontal ink that is clear at both ends of the 800 px band and full between a tenth
  // and nine tenths of it.
  const auto fadingOut = [](Rgba colour) {
    return Ink::Linear(
        {-400, 0}, {400, 0},
        {{0, colour.Faded(0)}, {0.1f, colour}, {0.9f, colour}, {1, colour.Faded(0)}});
  };
  canvas.Fill(Box(-400, -34, 800, 68), fadingOut(Night.Faded(0.78f)));
  for (const float y : {-34.0f, 33.0f})
    canvas.Fill(Box(-400, y, 800, 1), fadingOut(Signal.Faded(0.7f)));
  Caption(canvas, "Press [Enter] to play", {-240, 0}, 23);
  for (int arrow = 0; arrow < 3; ++arrow) {
    // The arrows stand 20 px apart and fade as they go: 0.9, 0.6, then 0.3.
    DrawIcon(canvas, icons::Right, {142 + arrow * 20, 0}, 26, Signal.Faded(0.9f - 0.3f * arrow));
  }
  canvas.Fill(Text("LAKE STATION", {227, -11}, Kicker(13, Align::Left)), Signal);
  // The porthole comes after the band and covers its middle, and the bolts go on top of its frame.
  Porthole(canvas, {0, 0}, 109, 16);
  BoltCircle(canvas, {0, 0}, 100, 12, 2.6f);
}

void PaintPlayWheel(Canvas& canvas) {
  const Vector2 centre = canvas.Centre();
  // The bright disc lies under the turbine, so its light shows between the blades; the hub then
  // covers the middle.
  canvas.Fill(Circle(centre, 90),
              Ink::Radial(centre, 90, {{0.5f, LakeLight}, {0.68f, Signal}, {1, SignalDeep}}));
  Turbine(canvas, centre, 92, 14, Ink::Radial(centre, 92, {{0.5f, Lake}, {1, Night}}));
  canvas.Fill(Circle(centre, 54), Ink::Radial(centre, 54, {{0, Lake}, {1, Night}}));
  canvas.Stroke(Circle(centre, 54), LakeLight, 2.5f);
}

void PaintPlayGlass(Canvas& canvas) {
  // The highlight is an ellipse that is cut to the round glass, so the clip has to be in place
  // first.
  const auto inside = canvas.Inside(Circle(canvas.Centre(), 91));
  canvas.Fill(Ellipse({78, 30}, {110, 66}),
              Ink::Vertical(0, 96, White.Faded(0.24f), White.Faded(0.02f)));
}

Painter RoundButton(const Icon& symbol) {
  // The painter keeps a reference to the symbol, not a copy. Pass one of the lasting icon
  // constants; a temporary would be gone by the time the painter runs.
  return [&symbol](Canvas& canvas) {
    const ButtonInks inks = ButtonFace(canvas, Circle(canvas.Centre(), 50), Rank::Plain, false);
    // The ink is measured in the symbol's own units, so -16 to 16 spans its full height at any
    // size.
    DrawIcon(canvas, symbol, canvas.Centre(), 48, Ink::Vertical(-16, 16, inks.Label, inks.Symbol));
  };
}

void PaintSocket(Canvas& canvas) {
  // At 60 the socket is 10 px wider all round than the button's 50, which leaves room for the
  // marks from 54 to 58.
  canvas.Fill(Circle(canvas.Centre(), 60), Night.Faded(0.75f));
  Graduation(canvas, canvas.Centre(), 54, 58, 36, WallDeep);
}

// A symbol over a word.
void AddSmallButton(Bakery& bakery, const Picture& normal, const Picture& pressed,
                    const ButtonDesign& design) {
  // One function gives the outline both for the raising and for the face, so the two cannot drift
  // apart.
  const auto outline = [](Vector2 size) { return Tag({0, 0}, size, 11); };
  // Everything is captured by value, but the design holds only a pointer to its symbol, so that
  // icon must outlive the painter.
  AddRaised(bakery, normal, pressed, 2, outline, [=](Canvas& canvas, Vector2 size, bool isLit) {
    const ButtonInks inks = ButtonFace(canvas, outline(size), design.Standing, isLit);
    // Symbol and word follow the button's height: at 100 px the symbol is 40 px, centred at 38,
    // and the word has size 17 at 78.
    DrawIcon(canvas, *design.Symbol, size * Vector2(0.5f, 0.38f), size.y * 0.4f, inks.Symbol);
    canvas.Fill(Text(design.Label, size * Vector2(0.5f, 0.78f), Heading(size.y * 0.12f + 5)),
                inks.Label);
  });
}

}  // namespace

void AddMainMenu(Bakery& bakery) {
  bakery.Paint(Art::MenuTitleTexture, PaintTitle);
  bakery.Paint(Art::MenuPlayBaseTexture, PaintPlayBase);
  bakery.Paint(Art::MenuPlayRingTexture, PaintPlayWheel);
  bakery.Paint(Art::MenuPlayIconTexture, [](Canvas& canvas) {
    // The shift adds to the triangle's own offset of 2 units, which is 4.4 px at this size, so its
    // centre lies 6.4 px left of the middle.
    DrawIcon(canvas, icons::Play, canvas.Centre() - Vector2(2, 0), 70, Foothold);
  });
  bakery.Paint(Art::MenuPlayOverlayTexture, PaintPlayGlass);

  bakery.Paint(Art::MenuButtonBackTexture, PaintSocket);
  bakery.Paint(Art::MenuRateButtonTexture, RoundButton(icons::Heart));
  bakery.Paint(Art::MenuGameCenterButtonTexture, RoundButton(icons::Trophy));
  bakery.Paint(Art::MenuGalleryButtonTexture, RoundButton(icons::Frame));
  bakery.Paint(Art::MenuRateLabelTexture, Label("RATE", 17));
  bakery.Paint(Art::MenuGameCenterLabelTexture, Label("ACHIEVEMENTS", 17));
  bakery.Paint(Art::MenuGalleryLabelTexture, Label("GALLERY", 17));

  AddSmallButton(bakery, Art::MenuMusicOnTexture, Art::MenuMusicOnPressedTexture,
                 {"MUSIC", &icons::Music});
  // The off pictures keep the word and change only the symbol and the rank; the on pictures leave
  // the rank at its default.
  AddSmallButton(bakery, Art::MenuMusicOffTexture, Art::MenuMusicOffPressedTexture,
                 {"MUSIC", &icons::MusicOff, Rank::Off});
  AddSmallButton(bakery, Art::MenuSoundOnTexture, Art::MenuSoundOnPressedTexture,
                 {"SOUND", &icons::Sound});
  AddSmallButton(bakery, Art::MenuSoundOffTexture, Art::MenuSoundOffPressedTexture,
                 {"SOUND", &icons::SoundOff, Rank::Off});

  bakery.Paint(Art::MenuLinksLabelTexture, Label("MADE WITH", 13));
  AddSmallButton(bakery, Art::MenuLinkOneTexture, Art::MenuLinkOnePressedTexture,
                 {"SDL", &icons::Pad});
  AddSmallButton(bakery, Art::MenuLinkTwoTexture, Art::MenuLinkTwoPressedTexture,
                 {"Box2D", &icons::Crate});
}

}  // namespace tarn::bake
