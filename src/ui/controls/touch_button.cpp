/*
 * Carries the first finger of each frame to the buttons of a group, which remember one frame back
 * to tell a press that goes on from one just left. A button acts in the frame that reports the
 * lift, after its sounds are settled. A separate test looks for tap gestures.
 */
#include "ui/controls/touch_button.h"

#include <algorithm>

#include "shell/audio/audio_manager.h"

namespace tarn {

void TouchButton::Follow(Point finger, bool isLifted) {
  isPressed_ = bounds_.Contains(finger);
  if (wasPressed_ && !isPressed_) {
    AudioManager::PlaySound(ButtonCancelSound);
    feedbackPlayed_ = false;
  }
  if (!isPressed_) return;

  // The flag keeps the press sound to once per hold; a lift clears it for the next one.
  if (HasPressSound && !feedbackPlayed_) AudioManager::PlayPressSound();
  feedbackPlayed_ = !isLifted;
  if (isLifted) action_();
}

void TouchButtonGroup::HandleInput(const TouchCollection& touches, bool isListening) {
  for (TouchButton* button : buttons_) {
    // Done ahead of the early return and for disabled buttons too, so that none stays pressed once
    // the touches end.
    button->wasPressed_ = std::exchange(button->isPressed_, false);
  }
  if (!isListening || touches.empty()) return;

  const TouchLocation& touch = touches[0];
  const bool isLifted = lift_.Follow(touch);
  for (TouchButton* button : buttons_) {
    if (button->IsEnabled) button->Follow(Truncate(touch.Position), isLifted);
  }
}

TouchTargets TouchButtonGroup::Targets(TouchTargets targets) const {
  for (const TouchButton* button : buttons_) {
    if (button->IsEnabled) targets.Buttons.Add(button->Bounds());
  }
  return targets;
}

bool WasTapped(const InputSnapshot& input, Rectangle area) {
  return std::ranges::any_of(input.Gestures, [area](const GestureSample& gesture) {
    return gesture.Type == GestureType::Tap && area.Contains(Truncate(gesture.Position));
  });
}

}  // namespace tarn
