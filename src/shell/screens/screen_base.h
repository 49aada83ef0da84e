// The base of every screen, with its fade-in and fade-out.
#pragma once

#include <iosfwd>
#include <optional>

#include "kit/input/input_device.h"
#include "shell/prelude.h"

namespace tarn {

class InputSnapshot;
class ScreenDirector;

enum class ScreenPhase { FadingIn, Active, FadingOut, Hidden };

class ScreenBase {
 public:
  ScreenBase() = default;
  ScreenBase(const ScreenBase&) = delete;
  ScreenBase& operator=(const ScreenBase&) = delete;
  virtual ~ScreenBase() = default;

  ScreenDirector* Director = nullptr;  // set when the screen is added
  std::optional<PlayerIndex> OwnerPlayer;
  bool IsOverlay = false;  // does not cover the screens below it
  bool CanSaveState = true;
  TimeSpan FadeInTime{};
  TimeSpan FadeOutTime{};

  float TransitionProgress = 1;  // 0 fully shown .. 1 fully hidden
  ScreenPhase Phase = ScreenPhase::FadingIn;
  bool IsClosing = false;

  virtual void LoadContent() {}
  virtual void UnloadContent() {}

  // Overrides call this one, which steps the transition.
  virtual void Update(const GameTime& time, bool otherScreenHasFocus, bool coveredByOtherScreen);
  virtual void HandleInput(const InputSnapshot&) {}
  virtual void Draw(const GameTime&) {}

  virtual void SaveState(std::ostream&) {}
  virtual void RestoreState(std::istream&) {}

  // The screen's buttons, for players who have keys or a pad in place of a finger.
  virtual TouchTargets GetTouchTargets() const { return {}; }

  // Fades the screen out and removes it; without a fade-out time, at once.
  void Close();

  bool IsShowing() const { return Phase == ScreenPhase::FadingIn || Phase == ScreenPhase::Active; }
  bool IsActive() const { return !lostFocus_ && IsShowing(); }
  float Opacity() const { return 1 - TransitionProgress; }

  GestureType GestureMask() const { return gestureMask_; }
  void SetGestureMask(GestureType mask);

 private:
  // Returns whether the transition is still moving. Direction +1 hides and -1 shows.
  bool StepTransition(const GameTime& time, TimeSpan duration, int direction);

  bool lostFocus_ = false;
  GestureType gestureMask_ = GestureType::None;
};

}  // namespace tarn
