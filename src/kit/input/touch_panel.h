// Turns a device's finger events into the touches and gestures of each update.
#pragma once

#include <optional>
#include <vector>

#include "kit/core/time.h"
#include "kit/input/touch.h"

namespace kit {

class TouchPanel {
 public:
  TouchPanel();

  GestureType EnabledGestures = GestureType::None;

  // The device's side. Events show at the next Update, but a finger never changes twice in one:
  // a click shorter than a frame is pressed in one update and released in the next.
  void Press(int id, Vector2 position);
  void Move(int id, Vector2 position);
  void Release(int id);
  void Cancel(int id);  // the finger vanishes without a release or gesture
  void CancelAll();     // so do all, but a drag still completes
  void AddGesture(const GestureSample& gesture);  // dropped unless its type is enabled
  void Update(TimeSpan elapsed);

  // The game's side.
  const TouchCollection& GetState() const { return state_; }
  std::optional<GestureSample> ReadGesture();

 private:
  struct Finger {
    int Id = 0;
    TouchLocationState State = TouchLocationState::Invalid;
    Vector2 Start{};
    Vector2 Position{};  // as of the last update
    Vector2 Latest{};    // as of the last event
    Vector2 Velocity{};
    bool IsLifted = false;
    bool HasStrayed = false;
    bool IsDragging = false;
  };

  Finger* FindHeld(int id);
  void Follow(Finger& finger, TimeSpan elapsed);
  void Lift(Finger& finger);

  std::vector<Finger> fingers_;
  std::vector<GestureSample> gestures_;
  TouchCollection state_;
};

}  // namespace kit
