/*
 * Shows one lesson at a time, with page_ choosing both the pictures and the script that the
 * demonstration plays. The buttons and Back go through TurnPage, which either changes page_ or
 * leaves the tutorial. The constructor turns GameData::AnimateOutsidePlay on, and both ways out
 * turn it off again. Update moves the demonstration on, and Paint reads its tilt and finger and
 * has it draw the runner.
 */
#include "ui/screens/tutorial_screen.h"

#include "kit/particles/particle_renderer.h"
#include "shell/data/game_data.h"
#include "ui/screens/screen_flow.h"
#include "ui/screens/view_names.h"

namespace tarn {
namespace {

constexpr TimeSpan GlitchDelay = 5s;
constexpr ButtonLook DoneLook{AssetLoader::DoneButtonTexture,
                              AssetLoader::DoneButtonPressedTexture};

// In px.
constexpr Vector2 ScenePosition{629, 144};
constexpr Vector2 DevicePosition{362, 400};
constexpr int DevicePivotY = 126;  // within its picture
constexpr Vector2 FingerRest{382, 528};
constexpr int CaptionTop = 647;

struct Lesson {
  const SharedTexture& Panel;
  Vector2 PanelPosition;
  const SharedTexture& Caption;
  const SharedTexture& Device;
};

// In the order of TutorialPage, because PaintLesson looks a page up by its number less one.
constexpr Lesson Lessons[] = {
    {AssetLoader::TutorialPage1PictureTexture,
     {138, 258},
     AssetLoader::TutorialPage1CaptionTexture,
     AssetLoader::TutorialTiltDeviceTexture},
    {AssetLoader::TutorialPage2PictureTexture,
     {140, 257},
     AssetLoader::TutorialPage2CaptionTexture,
     AssetLoader::TutorialTouchDeviceTexture},
    {AssetLoader::TutorialPage3PictureTexture,
     {116, 258},
     AssetLoader::TutorialPage3CaptionTexture,
     AssetLoader::TutorialTiltDeviceTexture},
};

}  // namespace

// The start page must be 1 to 3: it is cast unchecked and later picks a row of Lessons.
TutorialScreen::TutorialScreen(int startPage, bool fromHelp)
    : CanvasScreen(GlitchDelay),
      page_(static_cast<TutorialPage>(startPage)),
      fromHelp_(fromHelp),
      back_(BottomLeft(BackLook.Normal), [this] { TurnAndRestart(-1); }),
      next_(BottomRight(ContinueLook.Normal), [this] { TurnAndRestart(1); }) {
  SetGestureMask(GestureType::Tap);
  GameData::AnimateOutsidePlay = true;
}

void TutorialScreen::Update(const GameTime& time, bool otherScreenHasFocus,
                            bool coveredByOtherScreen) {
  CanvasScreen::Update(time, otherScreenHasFocus, coveredByOtherScreen);
  demonstration_.Update(time, page_);
}

void TutorialScreen::HandleInput(const InputSnapshot& input) {
  if (WasBackPressed(input)) {
    // The tutorial is being left, so a button touched in the same update must not turn a page or
    // leave a second time.
    if (!TurnPage(-1)) return;
    // Unlike the buttons, Back lets the demonstration carry on. But the celebration ends with the
    // runner gone, and only the last page would bring it back.
    if (demonstration_.Runner().IsCelebrating()) demonstration_.Reset(page_);
  }
  buttons_.HandleInput(input.Touches, IsFullyShown());
}

bool TutorialScreen::TurnPage(int direction) {
  const auto page = static_cast<TutorialPage>(static_cast<int>(page_) + direction);
  if (page < TutorialPage::Running) {
    ReturnToWorldTable();
  } else if (page > TutorialPage::Collecting) {
    Finish();
  } else {
    page_ = page;
  }
  // Past either end page_ has kept its value, so this is false: from page 1, a step of -1 asks for
  // 0 while page_ stays 1.
  return page_ == page;
}

void TutorialScreen::TurnAndRestart(int direction) {
  if (TurnPage(direction)) demonstration_.Reset(page_);
}

// Reads and clears ShowIntro in one go, so the settings are written only if it was still set. A
// first visit from help clears it too, but goes back to the table.
void TutorialScreen::Finish() {
  const bool isFirstVisit = std::exchange(GameData::ShowIntro, false);
  if (isFirstVisit) GameData::SaveSettings();
  if (isFirstVisit && !fromHelp_) {
    // This way out does not pass through ReturnToWorldTable, so the switch is turned off here.
    GameData::AnimateOutsidePlay = false;
    StartWorld(*this, 0);
  } else {
    ReturnToWorldTable();
  }
}

void TutorialScreen::ReturnToWorldTable() {
  GameData::AnimateOutsidePlay = false;
  GameData::PageGatedAnimations = true;
  SendScreenView(WorldTableViewName);
  Close();
}

void TutorialScreen::Paint(ScreenCanvas& canvas, const GameTime& time) {
  const bool isCollecting = page_ == TutorialPage::Collecting;
  canvas.DrawBanner(AssetLoader::TutorialBannerTexture);
  canvas.Draw(AssetLoader::TutorialSceneTexture, ScenePosition);
  demonstration_.DrawRunner(time, canvas.Batch(), canvas.FadeColor);
  PaintLesson(canvas);
  if (isCollecting) demonstration_.DrawCollectibles(time, canvas.Batch());
  canvas.DrawButton(back_, BackLook);
  canvas.DrawButton(next_, NextLook());
  if (isCollecting) DrawParticles(canvas.Batch(), demonstration_.SparkleEffect());
}

void TutorialScreen::PaintLesson(ScreenCanvas& canvas) const {
  const Lesson& lesson = Lessons[static_cast<int>(page_) - 1];
  const bool isJumping = page_ == TutorialPage::Jumping;
  canvas.Draw(lesson.Panel, lesson.PanelPosition);
  canvas.DrawCentredAcross(lesson.Caption, CaptionTop);
  // Turns the device about the middle of its picture, 126 px down. The jumping page ignores the
  // tilt, because Back from the last page keeps the script and may leave a tilt in it.
  canvas.Draw(lesson.Device, DevicePosition,
              {.Rotation = isJumping ? 0 : demonstration_.TiltAngle(),
               .Origin = Vector2(lesson.Device.Width / 2, DevicePivotY)});
  if (isJumping) PaintFinger(canvas);
}

void TutorialScreen::PaintFinger(ScreenCanvas& canvas) const {
  // Both pictures take their origin from the unpressed one, so swapping them does not move the
  // picture's corner.
  canvas.Draw(demonstration_.FingerDown() ? AssetLoader::TutorialFingerPressedTexture
                                          : AssetLoader::TutorialFingerTexture,
              FingerRest + Vector2(0, demonstration_.FingerOffset()),
              {.Origin = MiddleOf(AssetLoader::TutorialFingerTexture)});
}

// Only the look changes: next_ keeps the bounds it was given for ContinueLook.
ButtonLook TutorialScreen::NextLook() const {
  if (page_ != TutorialPage::Collecting) return ContinueLook;
  return fromHelp_ ? DoneLook : ProceedLook;
}

}  // namespace tarn
