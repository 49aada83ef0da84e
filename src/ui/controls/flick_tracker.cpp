/*
 * Moves the pages with the finger and then lets them glide home. Drags add to PageOffset directly;
 * the end of a drag, or a flick, goes through ChangePage, which records the offset and the time,
 * and Update shrinks that offset to zero over SettleTime. HandleInput and Update must therefore be
 * given times of the same clock.
 */
#include "ui/controls/flick_tracker.h"

#include <algorithm>
#include <cmath>

#include "shell/data/game_data.h"

namespace tarn {
namespace {

constexpr double SettleExponent = 3.0;
constexpr float ChangeFraction = 1.0f / 3.0f;  // of the screen's width
constexpr float ChangeDistance = MainGame::ScreenBounds.Width * ChangeFraction - 50;  // px

// px; from here down the screen belongs to its buttons.
constexpr float ButtonStripTop = 600;

// Pulling the pages to the left brings up the next one.
int TurnFor(float pull, float threshold) {
  if (pull < -threshold) return +1;
  return pull > threshold ? -1 : 0;
}

}  // namespace

bool FlickTracker::CanGoBack() const { return PageWidths.size() >= 2 && PageOffset > 0; }

bool FlickTracker::CanGoForward() const {
  // PageStep is the screen's width less PageInset, so this holds up to an offset of 640 px.
  return PageWidths.size() >= 2 && PageOffset + PageStep <= MainGame::ScreenBounds.Width;
}

void FlickTracker::Update(TimeSpan now) {
  if (!IsAnimating) return;
  const TimeSpan elapsed = now - animationStart_;
  if (elapsed >= SettleTime) {
    StopAnimation();
    return;
  }
  // The lower bound covers a clock that was set back, which would otherwise push the pages beyond
  // their start. At half time Progress is 1 - 0.5^3 = 0.875, leaving an eighth of the way.
  const double share = std::max(TotalSeconds(elapsed) / TotalSeconds(SettleTime), 0.0);
  Progress = static_cast<float>(1 - std::pow(1 - share, SettleExponent));
  PageOffset = startOffset_ * (1 - Progress);
}

void FlickTracker::HandleInput(std::span<const GestureSample> gestures, TimeSpan now) {
  const int firstPage = CurrentPage;
  GameData::MenuPageIndex = firstPage;
  for (const GestureSample& gesture : gestures) {
    if (gesture.Position.y < ButtonStripTop) Apply(gesture, firstPage, now);
    // Stored after Apply, and for the button strip too, so that a flick is judged by where the
    // gesture before it lay.
    lastGesturePosition_ = gesture.Position;
  }
}

void FlickTracker::Apply(const GestureSample& gesture, int firstPage, TimeSpan now) {
  if (gesture.Type == GestureType::HorizontalDrag) {
    PageOffset += gesture.Delta.x;
    // During a glide Update works the offset out from startOffset_, and would lose a drag that
    // moved PageOffset alone.
    startOffset_ = PageOffset;
  } else if (gesture.Type == GestureType::DragComplete && !IsAnimating) {
    const int turn = TurnFor(PageOffset, ChangeDistance);
    // A turn of 0 still starts a glide, which brings the pages back.
    ChangePage(CanTurn(turn, firstPage) ? turn : 0, now);
  } else if (gesture.Type == GestureType::Flick) {
    // A flick has to be more sideways than upright: (-300, 120) turns to the next page, (-100,
    // 120) does not.
    const int turn = TurnFor(gesture.Delta.x, std::abs(gesture.Delta.y));
    const bool cameFromPages = lastGesturePosition_.y < ButtonStripTop;
    if (turn != 0 && cameFromPages && CanTurn(turn, firstPage)) ChangePage(turn, now);
  }
}

// The current page is asked too, or two flicks in one frame could wrap around the ends.
bool FlickTracker::CanTurn(int delta, int firstPage) const {
  const auto exists = [](int page) { return page >= 0 && page <= LastPage; };
  return exists(firstPage + delta) && exists(CurrentPage + delta);
}

void FlickTracker::ChangePage(int delta, TimeSpan now) {
  if (PageWidths.empty()) return;
  const int count = static_cast<int>(PageWidths.size());
  // Adding count keeps the remainder from going negative: from page 0 of 8, -1 leads to 7.
  CurrentPage = (CurrentPage + delta + count) % count;
  PageOffset += static_cast<float>(delta * PageStep);
  IsAnimating = true;
  Progress = 0;
  startOffset_ = PageOffset;
  animationStart_ = now;
}

void FlickTracker::StopAnimation() {
  IsAnimating = false;
  Progress = 1;
  PageOffset = 0;
}

}  // namespace tarn
