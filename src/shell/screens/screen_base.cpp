/*
 * Moves a screen between shown and hidden by stepping TransitionProgress, and derives Phase from
 * whether that step has reached its end. Removal goes through the director, at once or when the
 * fade-out is done.
 */
#include "shell/screens/screen_base.h"

#include "shell/screens/screen_director.h"

namespace tarn {

void ScreenBase::Update(const GameTime& time, bool otherScreenHasFocus, bool coveredByOtherScreen) {
  lostFocus_ = otherScreenHasFocus;
  // Tested before the covered case, so that a closing screen under another one is still removed
  // and doesn't just become hidden.
  if (IsClosing) {
    Phase = ScreenPhase::FadingOut;
    if (!StepTransition(time, FadeOutTime, +1)) Director->RemoveScreen(*this);
  } else if (coveredByOtherScreen) {
    Phase = StepTransition(time, FadeOutTime, +1) ? ScreenPhase::FadingOut : ScreenPhase::Hidden;
  } else {
    Phase = StepTransition(time, FadeInTime, -1) ? ScreenPhase::FadingIn : ScreenPhase::Active;
  }
}

void ScreenBase::Close() {
  if (FadeOutTime == TimeSpan::zero()) {
    Director->RemoveScreen(*this);
  } else {
    IsClosing = true;
  }
}

void ScreenBase::SetGestureMask(GestureType mask) {
  gestureMask_ = mask;
  // Otherwise the mask is only stored; the director applies it when the screen is added or becomes
  // the top one again.
  if (Phase == ScreenPhase::Active) Director->GetPlatform().Input.Touch().EnabledGestures = mask;
}

// With 500 ms, a frame of 16 ms moves the progress by 0.032. A zero duration moves it by a whole
// 1, which ends the fade in one step and avoids dividing by zero.
bool ScreenBase::StepTransition(const GameTime& time, TimeSpan duration, int direction) {
  const float delta =
      duration == TimeSpan::zero()
          ? 1
          : static_cast<float>(TotalMilliseconds(time.Elapsed) / TotalMilliseconds(duration));
  TransitionProgress += delta * direction;

  const bool hasEnded = direction < 0 ? TransitionProgress <= 0 : TransitionProgress >= 1;
  if (hasEnded) TransitionProgress = Clamp(TransitionProgress, 0, 1);
  return !hasEnded;
}

}  // namespace tarn
