/*
 * Runs the pause panel as a set of pages, each described by a table of buttons that touch handling
 * and drawing share. HandleTouches finds the button under a finger and Perform carries out its
 * action; Resume and Quit alone go back to the caller as a Request. Open and TurnTo restart the
 * wipe, which Update carries on, and no touch is taken until the wipe's delay is over.
 * HandleTouches also leaves behind the button to highlight, so it belongs before Draw in a frame.
 */
#include "ui/screens/pause_menu_panel.h"

#include <algorithm>
#include <array>

#include "kit/graphics/sprite_batch.h"
#include "shell/asset_loader.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/sound_switches.h"
#include "shell/data/game_data.h"
#include "ui/screens/view_names.h"

namespace tarn {
namespace {

using namespace PauseLayout;
using Art = AssetLoader;

constexpr TimeSpan PageDelay = 250ms;
constexpr int RevealSpeed = 5;  // px per whole millisecond
constexpr TimeSpan CalibrationLength = 3s;
constexpr float SpinnerSpeed = 5;  // radians per second
constexpr Color IdleTint{178, 178, 178, 255};

// By page.
constexpr std::array PageLayers{&Art::PauseMainPageTexture, &Art::PauseQuitPageTexture,
                                &Art::PauseSensitivityPageTexture,
                                &Art::PauseCalibrationPageTexture};

// The first entry belongs to MinTiltSensitivity, not to a level 0.
constexpr std::array SensitivityLayers{
    &Art::PauseSensitivityLevel1Texture, &Art::PauseSensitivityLevel2Texture,
    &Art::PauseSensitivityLevel3Texture, &Art::PauseSensitivityLevel4Texture,
    &Art::PauseSensitivityLevel5Texture};

void Beep() { AudioManager::PlaySound(BeepSound); }

}  // namespace

// One entry of a page's table. Face places the touch area, but of it the drawing uses just Y: the
// layer itself is laid from the panel's left edge.
struct PauseMenuPanel::Button {
  Action Does;
  Rectangle Face;  // within the panel
  const SharedTexture* Layer;
  // A pointer, so that the constant tables still see the live value. An entry with a Switch needs
  // an OffLayer too, as CurrentLayer dereferences it.
  const bool* Switch = nullptr;  // while this is off, OffLayer is drawn
  const SharedTexture* OffLayer = nullptr;

  const Texture2D& CurrentLayer() const {
    return Switch == nullptr || *Switch ? *Layer : *OffLayer;
  }
  Rectangle FaceOnScreen() const { return Face.Moved(Position.X, Position.Y); }

  // A button that fills its row can be touched right up to the panel's edge.
  Rectangle TouchArea() const {
    Rectangle area = FaceOnScreen();
    // Starting at Face.X, a width of Width - Face.X ends exactly on the panel's right edge. Full
    // rows are recognised by having the width of the first one.
    if (Face.Width == FirstRow.Width) area.Width = Width - Face.X;
    return area;
  }
};

// The main action comes first.
std::span<const PauseMenuPanel::Button> PauseMenuPanel::ButtonsOf(Page page) {
  // The tables are static because the returned span points into them.
  static constexpr Button mainPage[]{
      {Action::Resume, FirstRow, &Art::PauseResumeButtonTexture},
      {Action::ToggleMusic, MusicSwitch, &Art::PauseMusicOnTexture, &AudioManager::MusicEnabled,
       &Art::PauseMusicOffTexture},
      {Action::ToggleSound, SoundSwitch, &Art::PauseSoundOnTexture, &AudioManager::SoundEnabled,
       &Art::PauseSoundOffTexture},
      {Action::OpenSensitivity, ThirdRow, &Art::PauseSensitivityButtonTexture},
      {Action::OpenCalibration, FourthRow, &Art::PauseCalibrationButtonTexture},
      {Action::OpenQuit, FifthRow, &Art::PauseQuitButtonTexture},
  };
  static constexpr Button quitPage[]{
      {Action::ConfirmQuit, FourthRow, &Art::PauseConfirmButtonTexture},
      {Action::CancelQuit, FifthRow, &Art::PauseBackButtonTexture},
  };
  static constexpr Button sensitivityPage[]{
      {Action::KeepSensitivity, FourthRow, &Art::PauseConfirmButtonTexture},
      {Action::CancelSensitivity, FifthRow, &Art::PauseBackButtonTexture},
      {Action::Decrease, DecreaseArrow, &Art::PauseSensitivityDownTexture},
      {Action::Increase, IncreaseArrow, &Art::PauseSensitivityUpTexture},
  };
  static constexpr Button calibrationPage[]{
      {Action::StartCalibration, FourthRow, &Art::PauseCalibrationStartTexture},
      {Action::ResetCalibration, ThirdRow, &Art::PauseCalibrationResetTexture},
      {Action::CancelCalibration, FifthRow, &Art::PauseBackButtonTexture},
  };

  switch (page) {
    case Page::Main: return mainPage;
    case Page::Quit: return quitPage;
    case Page::Sensitivity: return sensitivityPage;
    case Page::Calibration: return calibrationPage;
    // No buttons while calibrating, so the player cannot leave that page before its time is up.
    case Page::Calibrating: break;
  }
  return {};
}

PauseMenuPanel::PauseMenuPanel() : sensitivityDraft_(GameData::TiltSensitivity) {}

// The page is left as it was; a caller that wants the main page must also call ShowMainPage.
void PauseMenuPanel::Open() {
  revealWidth_ = 0;
  revealDelay_ = OpeningDelay;
  SendScreenView(PauseMenuViewName);
}

void PauseMenuPanel::Update(const GameTime& time, const TiltReading& tilt) {
  if (IsCalibrating()) Calibrate(time, tilt);
  Reveal(time);
}

// What remains is the last reading, not an average: the wait lets the player's hands settle.
void PauseMenuPanel::Calibrate(const GameTime& time, const TiltReading& tilt) {
  GameData::TiltCalibration = tilt.Acceleration;
  calibrationTime_ += time.Elapsed;
  // The time adds up over updates: at 16 ms each, the 188th is the first to reach 3 s.
  if (calibrationTime_ < CalibrationLength) return;

  // Without this reset the next calibration would end on its first update.
  calibrationTime_ = TimeSpan::zero();
  // This sets the page without TurnTo, so the main page appears at once, with no beep and no new
  // wipe.
  ShowMainPage();
  SendScreenView(PauseMenuViewName);
}

void PauseMenuPanel::Reveal(const GameTime& time) {
  // The update that ends the delay already uncovers for its whole length: with 10 ms left, a 16 ms
  // frame brings the delay to 0 and the width to 80 px.
  revealDelay_ = std::max(revealDelay_ - time.Elapsed, TimeSpan::zero());
  if (revealDelay_ > TimeSpan::zero()) return;
  revealWidth_ = std::min(revealWidth_ + RevealSpeed * static_cast<int>(time.Elapsed / 1ms), Width);
}

// Waits for the delay but not for the wipe, so buttons work while they are still being uncovered.
bool PauseMenuPanel::TakesTouches() const {
  return !GameData::IsPlaying && revealDelay_ <= TimeSpan::zero();
}

PauseMenuPanel::Request PauseMenuPanel::HandleTouches(const TouchCollection& touches) {
  // Cleared before the early return, so that no highlight lingers once touches are refused.
  pressed_.reset();
  if (!TakesTouches()) return Request::None;

  for (const TouchLocation& touch : touches) {
    // The detector must see each touch, also one beside the buttons, so this comes before the
    // search.
    const bool isLifted = lift_.Follow(touch);
    pressed_.reset();
    for (const Button& button : ButtonsOf(page_)) {
      // The search does not stop at a hit: where areas overlap, the later entry wins. With several
      // fingers, the last touch decides the highlight.
      if (button.TouchArea().Contains(Truncate(touch.Position))) pressed_ = button.Does;
    }
    // A button acts when the finger lifts over it; sliding off first cancels the press.
    if (!pressed_ || !isLifted) continue;
    if (const Request request = Perform(*pressed_); request != Request::None) return request;
  }
  return Request::None;
}

PauseMenuPanel::Request PauseMenuPanel::Perform(Action action) {
  switch (action) {
    case Action::Resume: return Request::Resume;
    case Action::ToggleMusic:
      Beep();
      ToggleMusic(PauseLoopSound);
      break;
    case Action::ToggleSound:
      // The beep comes before the change, so it is played under the old setting.
      Beep();
      ToggleSound();
      break;
    case Action::OpenSensitivity: TurnTo(Page::Sensitivity, SensitivityPageViewName); break;
    case Action::OpenCalibration: TurnTo(Page::Calibration, CalibrationPageViewName); break;
    // Without a view name the page turns but no screen view is sent.
    case Action::OpenQuit: TurnTo(Page::Quit, std::nullopt); break;

    case Action::ConfirmQuit: Beep(); return Request::Quit;
    case Action::CancelQuit: TurnTo(Page::Main, std::nullopt); break;

    case Action::KeepSensitivity:
      GameData::TiltSensitivity = sensitivityDraft_;
      GameData::SaveSettings();
      TurnTo(Page::Main, PauseMenuViewName);
      break;
    case Action::CancelSensitivity:
      // Drops the unsaved steps, so the page opens with the real setting next time.
      sensitivityDraft_ = GameData::TiltSensitivity;
      TurnTo(Page::Main, PauseMenuViewName);
      break;
    case Action::Decrease: ChangeDraft(-1); break;
    case Action::Increase: ChangeDraft(+1); break;

    case Action::StartCalibration:
      Beep();
      // No TurnTo here: the dial is not wiped in, so there is no reveal to restart.
      page_ = Page::Calibrating;
      break;
    case Action::ResetCalibration: GameData::TiltCalibration = {}; [[fallthrough]];
    case Action::CancelCalibration: TurnTo(Page::Main, PauseMenuViewName); break;
  }
  return Request::None;
}

// Starts the new page fully covered. The fresh delay also shuts out touches for 250 ms. The
// panel's background is wiped in again as well, since it is drawn with the same width.
void PauseMenuPanel::TurnTo(Page page, std::optional<std::string_view> viewName) {
  revealWidth_ = 0;
  revealDelay_ = PageDelay;
  Beep();
  page_ = page;
  if (viewName) SendScreenView(*viewName);
}

void PauseMenuPanel::ChangeDraft(int step) {
  const int draft = sensitivityDraft_ + step;
  // A step past either end is ignored without a beep. The setting itself does not change until
  // KeepSensitivity.
  if (draft < GameData::MinTiltSensitivity || draft > GameData::MaxTiltSensitivity) return;
  Beep();
  sensitivityDraft_ = draft;
}

TouchTargets PauseMenuPanel::GetTouchTargets() const {
  TouchTargets targets;
  if (TakesTouches()) {
    // These are the visible faces, not the wider areas that HandleTouches accepts.
    for (const Button& button : ButtonsOf(page_)) targets.Buttons.Add(button.FaceOnScreen());
  }
  return targets;
}

void PauseMenuPanel::Draw(const GameTime& time, SpriteBatch& batch) {
  batch.Begin();
  DrawLayer(batch, Art::PausePanelTexture, {0, 0});
  if (IsCalibrating()) {
    DrawCalibrating(time, batch);
  } else {
    DrawPage(batch);
  }
  batch.End();
}

void PauseMenuPanel::DrawPage(SpriteBatch& batch) const {
  // There is no layer for Page::Calibrating, so this must not run on that page; Draw branches off
  // before it.
  DrawLayer(batch, *PageLayers[static_cast<int>(page_)], {0, PageTop});
  for (const Button& button : ButtonsOf(page_)) {
    DrawLayer(batch, button.CurrentLayer(), {0, button.Face.Y},
              pressed_ == button.Does ? Color::White : IdleTint);
  }

  // A draft below the minimum wraps to a huge unsigned number, so the single check against the
  // size covers both ends.
  const std::size_t level = sensitivityDraft_ - GameData::MinTiltSensitivity;
  if (page_ == Page::Sensitivity && level < SensitivityLayers.size()) {
    DrawLayer(batch, *SensitivityLayers[level], {level == 0 ? Level1Shift : 0, SensitivityValue.Y});
  }
}

void PauseMenuPanel::DrawCalibrating(const GameTime& time, SpriteBatch& batch) {
  // Drawing advances the angle, which is why this method is not const. One turn takes about 1.3 s.
  spinnerAngle_ += SpinnerSpeed * time.ElapsedSeconds();

  const Texture2D& dial = Art::PauseCalibratingTexture;
  const Texture2D& spinner = Art::PauseCalibrationSpinnerTexture;
  const Vector2 topCentre(Position.X + Width / 2, Position.Y);
  batch.Draw(dial, topCentre + Vector2(-(dial.Width() / 2), CalibratingTop));
  batch.Draw(spinner, topCentre + Vector2(0, SpinnerCentreY),
             {.Rotation = spinnerAngle_, .Origin = spinner.Bounds().Center().ToVector()});
}

// Only the uncovered columns show, each in its final place: a page is wiped in, not slid in.
void PauseMenuPanel::DrawLayer(SpriteBatch& batch, const Texture2D& layer, Point at,
                               Color tint) const {
  // With 80 px uncovered, the source is the layer's last 80 columns within Width, and the same X
  // offset carries over to the screen, so they land at the panel's right end.
  const Rectangle source{Width - revealWidth_, 0, revealWidth_, layer.Height()};
  batch.DrawStretched(layer, source.Moved(Position.X + at.X, Position.Y + at.Y),
                      {.Source = source, .Tint = tint});
}

}  // namespace tarn
