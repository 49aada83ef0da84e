#include "desktop/input/key_fingers.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace desktop {
namespace {

constexpr int FirstFingerId = -100;  // clear of every pointer's
constexpr float FlickSpeed = 1500;   // px/s

// How much more a button's distance to the side counts than its distance ahead.
constexpr float OffLineWeight = 4;
constexpr float OffCentreWeight = 0.1f;
constexpr float InLineOverlap = 16;  // px; a button that merely touches the line is beside it

int FingerOf(Command command) { return FirstFingerId - static_cast<int>(command); }

// Buttons that slide into place are still the same buttons.
bool AreSameButtons(const TouchTargets& a, const TouchTargets& b) {
  return std::ranges::equal(a.Buttons, b.Buttons, [](Rectangle before, Rectangle after) {
    return before == after || (before.Size() == after.Size() && before.Intersects(after));
  });
}

// Nothing unless `to` lies in that direction.
std::optional<float> Remoteness(Rectangle from, Rectangle to, Vector2 direction) {
  const Vector2 offset = to.Center().ToVector() - from.Center().ToVector();
  const Vector2 ahead = glm::abs(direction);
  const Vector2 aside(ahead.y, ahead.x);
  const float lead = glm::dot(offset, direction);
  if (lead <= glm::dot(glm::min(from.Size(), to.Size()), ahead) / 2) return std::nullopt;

  const Vector2 gap = glm::abs(offset) - (from.Size() + to.Size()) / 2.0f;
  return std::max(glm::dot(gap, ahead), 0.0f) +
         OffLineWeight * std::max(glm::dot(gap, aside) + InLineOverlap, 0.0f) +
         OffCentreWeight * glm::length(offset);
}

}  // namespace

void KeyFingers::Update(const Controls& controls, const TouchTargets& targets) {
  Follow(targets);
  before_ = std::exchange(now_, controls);
  if (WentDown(Command::Confirm)) isConfirmLeftOver_ = false;

  Steer(Command::Left, {-1, 0});
  Steer(Command::Right, {1, 0});
  Steer(Command::Up, {0, -1});
  Steer(Command::Down, {0, 1});

  std::optional<Rectangle> chosen;
  if (!targets_.Buttons.empty()) chosen = targets_.Buttons[choice_];
  Hold(Command::Confirm, chosen);
  Hold(Command::Pause, targets_.Pause);
  Hold(Command::Back, targets_.Pause);  // the way out of play leads through its pause menu
}

std::optional<Rectangle> KeyFingers::Focus() const {
  if (!showsFocus_) return std::nullopt;
  return targets_.Buttons[choice_];
}

void KeyFingers::ResetChoice() {
  choice_ = 0;
  showsFocus_ = false;
}

// A finger that stayed down would press, or tap on its release, whatever comes to lie under it.
void KeyFingers::Follow(const TouchTargets& targets) {
  if (!AreSameButtons(targets_, targets)) {
    ResetChoice();
    isConfirmLeftOver_ = true;
    for (const Command command : {Command::Confirm, Command::Pause, Command::Back}) {
      panel_.Cancel(FingerOf(command));
    }
  }
  targets_ = targets;
}

void KeyFingers::Steer(Command command, Vector2 direction) {
  if (!WentDown(command)) return;
  if (direction.x != 0 && targets_.HasPages && !IsChoiceInRow()) {
    Flick(-direction);
  } else if (targets_.Buttons.size() > 1) {
    MoveChoice(direction);
  }
}

// The main action belongs to the page, so it is in no row.
bool KeyFingers::IsChoiceInRow() const {
  if (choice_ == 0) return false;
  const Rectangle chosen = targets_.Buttons[choice_];
  return std::any_of(targets_.Buttons.begin() + 1, targets_.Buttons.end(), [&](Rectangle other) {
    return other != chosen && other.Top() < chosen.Bottom() && chosen.Top() < other.Bottom();
  });
}

// A flick counts where the sample before it lay, which may have been a tap on some button. The
// sample without speed moves that place, as a real finger's drag would.
void KeyFingers::Flick(Vector2 direction) {
  panel_.AddGesture({GestureType::Flick});
  panel_.AddGesture({GestureType::Flick, Vector2(0), direction * FlickSpeed});
}

void KeyFingers::MoveChoice(Vector2 direction) {
  const Rectangle from = targets_.Buttons[choice_];
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t index = 0; index < targets_.Buttons.size(); ++index) {
    const std::optional<float> remoteness = Remoteness(from, targets_.Buttons[index], direction);
    if (remoteness && *remoteness < nearest) {
      nearest = *remoteness;
      choice_ = index;
    }
  }
  showsFocus_ = true;
}

void KeyFingers::Hold(Command command, const std::optional<Rectangle>& target) {
  if (target && WentDown(command)) panel_.Press(FingerOf(command), target->Center().ToVector());
  if (!now_.Holds(command)) panel_.Release(FingerOf(command));
}

}  // namespace desktop
