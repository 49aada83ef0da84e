/*
 * Notes finger events as they arrive and turns them into touches and gestures once per Update. A
 * finger is reported as Pressed in its first update, as Moved in later ones and as Released once
 * lifted, and the update after that removes it. Along the way Follow tracks its speed and whether
 * it strayed or drags, and Lift decides from these between a tap and a flick or drag end. Gestures
 * wait in a queue until ReadGesture takes them, oldest first.
 */
#include "kit/input/touch_panel.h"

#include <algorithm>

namespace kit {
namespace {

constexpr float TapTolerance = 24;    // px that a finger may stray and still tap
constexpr float MinFlickSpeed = 300;  // px/s
// The share of each update's speed in the running value: a mouse does not report in every update.
constexpr float VelocitySmoothing = 0.45f;
constexpr std::size_t MaxWaitingGestures = 32;

}  // namespace

TouchPanel::TouchPanel() {
  fingers_.reserve(MaxTouches);
  gestures_.reserve(MaxWaitingGestures);
}

void TouchPanel::Press(int id, Vector2 position) {
  // A lifted finger does not count as held, so its id can be pressed again before its release was
  // reported. Until it is removed it still takes up one of the places.
  if (FindHeld(id) != nullptr || fingers_.size() == MaxTouches) return;
  fingers_.push_back({.Id = id, .Start = position, .Position = position, .Latest = position});
}

void TouchPanel::Move(int id, Vector2 position) {
  if (Finger* finger = FindHeld(id)) finger->Latest = position;
}

void TouchPanel::Release(int id) {
  if (Finger* finger = FindHeld(id)) finger->IsLifted = true;
}

void TouchPanel::Cancel(int id) {
  std::erase_if(fingers_, [&](const Finger& finger) { return finger.Id == id; });
}

void TouchPanel::CancelAll() {
  // Whoever follows a drag must still hear that it is over.
  for (const Finger& finger : fingers_) {
    // A finger already reported as Released had its DragComplete from Lift and must not send a
    // second one.
    if (finger.IsDragging && finger.State != TouchLocationState::Released) {
      AddGesture({GestureType::DragComplete});
    }
  }
  fingers_.clear();
  state_ = {};
}

void TouchPanel::AddGesture(const GestureSample& gesture) {
  // The type is enabled if joining it adds no new bit. When the queue is full, the newest gesture
  // is the one lost.
  const bool isEnabled = (EnabledGestures | gesture.Type) == EnabledGestures;
  if (isEnabled && gestures_.size() < MaxWaitingGestures) gestures_.push_back(gesture);
}

void TouchPanel::Update(TimeSpan elapsed) {
  std::erase_if(fingers_, [](const Finger& f) { return f.State == TouchLocationState::Released; });
  state_ = {};
  for (Finger& finger : fingers_) {
    // A new finger is only shown where it was pressed, even if it has moved or lifted since; the
    // next update catches up with both.
    if (finger.State == TouchLocationState::Invalid) {
      finger.State = TouchLocationState::Pressed;
    } else {
      Follow(finger, elapsed);
      if (finger.IsLifted) Lift(finger);
    }
    state_.Add({finger.Id, finger.State, finger.Position});
  }
}

std::optional<GestureSample> TouchPanel::ReadGesture() {
  if (gestures_.empty()) return std::nullopt;
  const GestureSample oldest = gestures_.front();
  gestures_.erase(gestures_.begin());
  return oldest;
}

TouchPanel::Finger* TouchPanel::FindHeld(int id) {
  const auto found =
      std::ranges::find_if(fingers_, [&](const Finger& f) { return f.Id == id && !f.IsLifted; });
  return found == fingers_.end() ? nullptr : &*found;
}

void TouchPanel::Follow(Finger& finger, TimeSpan elapsed) {
  const Vector2 delta = finger.Latest - finger.Position;
  finger.State = TouchLocationState::Moved;
  finger.Position = finger.Latest;
  // An update of no length would divide by zero. The position still follows, but that movement
  // never counts towards the speed.
  if (elapsed > TimeSpan::zero()) {
    const Vector2 velocity = delta / static_cast<float>(TotalSeconds(elapsed));
    // From rest, 10 px in each 0.02 s is 500 px/s: the running value becomes 225, then 348.75, so
    // it takes two such updates to pass MinFlickSpeed.
    finger.Velocity += (velocity - finger.Velocity) * VelocitySmoothing;
  }

  const Vector2 travel = finger.Position - finger.Start;
  if (glm::length(travel) > TapTolerance) {
    // Never reset, so a finger that strays and comes back does not tap.
    finger.HasStrayed = true;
    // Only a mostly sideways travel starts a drag: (30, 10) does, (10, 30) does not yet. Once
    // started, it lasts until the finger lifts.
    finger.IsDragging = finger.IsDragging || std::abs(travel.x) > std::abs(travel.y);
  }
  if (finger.IsDragging && delta.x != 0) {
    AddGesture({GestureType::HorizontalDrag, finger.Position, {delta.x, 0}});
  }
}

void TouchPanel::Lift(Finger& finger) {
  finger.State = TouchLocationState::Released;
  if (!finger.HasStrayed) {
    AddGesture({GestureType::Tap, finger.Position});
    return;
  }
  // The end of a motion has no place of its own: its drag samples said where it went.
  if (glm::length(finger.Velocity) >= MinFlickSpeed) {
    AddGesture({GestureType::Flick, Vector2(0), finger.Velocity});
  }
  if (finger.IsDragging) AddGesture({GestureType::DragComplete});
}

}  // namespace kit
