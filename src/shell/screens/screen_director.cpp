/*
 * Owns the stack of screens, whose last element is the top one, and runs it each frame. Update
 * goes from the top down, handing on who has the focus and who is covered; Draw goes from the
 * bottom up into a scene target, which is then copied to the display. Screens may add or remove
 * screens while they are being updated, so the update walks a list of its own, and removed screens
 * stay alive until it is over.
 */
#include "shell/screens/screen_director.h"

#include <algorithm>
#include <utility>

#include "kit/core/log.h"
#include "shell/asset_loader.h"
#include "shell/main_game.h"
#include "shell/screens/screen_state_store.h"

namespace tarn {

ScreenDirector::ScreenDirector(Game& game, std::vector<ScreenType> screenTypes)
    : game_(game), screenTypes_(std::move(screenTypes)), achievements_(GetPlatform().Gamer) {
  EnableGestures(GestureType::Tap);
}

// Lets the tracker go while all other members still exist.
ScreenDirector::~ScreenDirector() { Tracker.reset(); }

std::unique_ptr<RenderTarget> ScreenDirector::CreateScreenTarget() const {
  return Graphics().CreateRenderTarget(MainGame::ScreenBounds.Width, MainGame::ScreenBounds.Height);
}

// Screens added before this point are loaded by LoadContent, later ones by AddScreen. The flag
// decides which, so it is set last.
void ScreenDirector::Initialize() {
  LoadContent();
  CreateTracker();
  isInitialized_ = true;
}

void ScreenDirector::LoadContent() {
  spriteBatch_.emplace(Graphics());
  sceneTarget_ = CreateScreenTarget();
  displayBounds_ = Graphics().Viewport();
  // Must precede Overlay.Initialize, which needs these assets.
  if (!AssetLoader::EarlyLoaded) AssetLoader::LoadEarly(Content());
  Overlay = {};
  Overlay.Initialize();
  for (ScreenBase* screen : GetScreens()) screen->LoadContent();
}

void ScreenDirector::UnloadContent() {
  for (ScreenBase* screen : GetScreens()) screen->UnloadContent();
}

// Analytics are optional: whatever is thrown here is logged, and the game goes on with Tracker as
// it was.
void ScreenDirector::CreateTracker() {
  try {
    GetPlatform().Usage.SetReportsUncaughtExceptions(false);
    Tracker = GetPlatform().Usage.CreateTracker(TrackingId);
  } catch (...) {
    Log(LogLevel::Debug, "running without analytics");
  }
}

// Input is read first, so that screens see this frame's presses. Removed screens are freed only
// after UpdateScreens, which still asks a screen for its phase after that screen may have removed
// itself. The touch targets come last, to match the stack as it now stands.
void ScreenDirector::Update(const GameTime& time) {
  Input.Update(GetPlatform().Input);
  Overlay.Update(time);
  achievements_.ReportEarnedAchievements();
  UpdateScreens(time);
  removedScreens_.clear();
  PublishTouchTargets();
}

void ScreenDirector::UpdateScreens(const GameTime& time) {
  screensToUpdate_.clear();
  for (const auto& screen : screens_) screensToUpdate_.push_back(screen.get());

  // While the game itself is inactive, the flag starts out true and no screen gets input.
  bool otherScreenHasFocus = !game_.IsActive();
  bool covered = false;
  // With a game screen under an overlay menu, the menu takes the input; the game screen is told
  // that another has the focus, but not that it is covered, so it stays shown. A screen added
  // during the loop waits for the next frame.
  while (!screensToUpdate_.empty()) {
    ScreenBase& screen = *screensToUpdate_.back();
    screensToUpdate_.pop_back();

    screen.Update(time, otherScreenHasFocus, covered);
    // A hidden or fading-out screen takes neither focus nor cover, so the one below it can react
    // at once.
    if (!screen.IsShowing()) continue;
    if (!otherScreenHasFocus) screen.HandleInput(Input);
    otherScreenHasFocus = true;
    if (!screen.IsOverlay) covered = true;
  }
}

// Picks the topmost screen that is showing. IsClosing is tested too, because a screen closed
// during this update keeps its old phase until the next one. If none is found, empty targets
// replace the earlier ones.
void ScreenDirector::PublishTouchTargets() {
  const auto focused = std::find_if(screens_.rbegin(), screens_.rend(), [](const auto& screen) {
    return screen->IsShowing() && !screen->IsClosing;
  });
  GetPlatform().Input.SetTouchTargets(focused != screens_.rend() ? (*focused)->GetTouchTargets()
                                                                 : TouchTargets{});
}

void ScreenDirector::Draw(const GameTime& time) {
  Graphics().SetRenderTarget(sceneTarget_.get());
  Graphics().Clear(Color::Black);
  for (const auto& screen : screens_) {
    if (screen->Phase != ScreenPhase::Hidden) screen->Draw(time);
  }

  // Into whichever target the last screen left set, which is to bring it into the scene.
  Overlay.Draw(*spriteBatch_);

  // Blending premultiplied colours over black leaves them as they are, so a plain copy does.
  Graphics().SetRenderTarget(nullptr);
  spriteBatch_->Begin({.Blend = BlendState::Opaque});
  spriteBatch_->DrawStretched(*sceneTarget_, displayBounds_);
  spriteBatch_->End();
}

void ScreenDirector::AddScreen(std::unique_ptr<ScreenBase> screen,
                               std::optional<PlayerIndex> owner) {
  screen->OwnerPlayer = owner;
  // Must be set before LoadContent, where a screen may already use its director.
  screen->Director = this;
  screen->IsClosing = false;
  if (isInitialized_) screen->LoadContent();
  EnableGestures(screen->GestureMask());
  screens_.push_back(std::move(screen));
}

// A screen not on the stack is ignored, so a second call does nothing.
void ScreenDirector::RemoveScreen(ScreenBase& screen) {
  const auto found = std::ranges::find(screens_, &screen, &std::unique_ptr<ScreenBase>::get);
  if (found == screens_.end()) return;

  // Often the caller is the screen itself, so it is kept here and not destroyed in the middle of
  // its own method.
  removedScreens_.push_back(std::move(*found));
  screens_.erase(found);
  // Keeps a screen that was removed by one above it from being updated in this frame.
  std::erase(screensToUpdate_, &screen);
  if (isInitialized_) screen.UnloadContent();
  if (!screens_.empty()) EnableGestures(screens_.back()->GestureMask());
}

// Returns a copy, so callers may change the stack while they walk it. The pointers don't own the
// screens.
std::vector<ScreenBase*> ScreenDirector::GetScreens() const {
  std::vector<ScreenBase*> screens;
  for (const auto& screen : screens_) screens.push_back(screen.get());
  return screens;
}

// Draws into the target that is set at the time, and begins its own batch, so it can't be called
// inside another. An alpha of 0 leaves the picture as it is.
void ScreenDirector::FadeToBlack(float alpha) {
  spriteBatch_->Begin();
  spriteBatch_->DrawStretched(AssetLoader::WhitePixel, displayBounds_,
                              {.Tint = Color::Black * alpha});
  spriteBatch_->End();
}

void ScreenDirector::SaveScreenState() { ScreenStateStore(*this, screenTypes_).Save(); }

bool ScreenDirector::RestoreScreenState() {
  return ScreenStateStore(*this, screenTypes_).Restore();
}

void ScreenDirector::EnableGestures(GestureType gestures) {
  GetPlatform().Input.Touch().EnabledGestures = gestures;
}

}  // namespace tarn
