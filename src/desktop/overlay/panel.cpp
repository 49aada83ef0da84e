/*
 * Queues sheets and shows the front one until it is answered. Draw creates the view, and only then
 * are there buttons to touch or a Back to obey. Answer drops view and sheet together, so the next
 * Draw starts afresh with the next sheet.
 */
#include "desktop/overlay/panel.h"

#include "desktop/overlay/easing.h"

namespace desktop {
namespace {

constexpr TimeSpan OpeningTime = 200ms;
constexpr float OpeningRise = 24;  // px
constexpr Color Veil = Color{4, 8, 14, 255} * 0.68f;

}  // namespace

void Panel::Show(Alert alert) {
  if (alert.Buttons.empty()) alert.Buttons = {"OK"};
  Open({.Title = std::move(alert.Title),
        .Message = std::move(alert.Message),
        .Buttons = std::move(alert.Buttons),
        .OnClicked = std::move(alert.OnClicked)});
}

TouchTargets Panel::GetTouchTargets() const { return view_ ? view_->Targets() : TouchTargets{}; }

std::optional<std::size_t> Panel::ButtonAt(Vector2 position) const {
  const TouchTargets targets = GetTouchTargets();
  for (std::size_t index = 0; index < targets.Buttons.size(); ++index) {
    if (targets.Buttons[index].Contains(Truncate(position))) return index;
  }
  return std::nullopt;
}

void Panel::HandleInput(const TouchCollection& touches, std::size_t choice) {
  choice_ = choice;
  if (touches.empty()) {
    pressed_.reset();
    return;
  }
  const TouchLocation& touch = touches[0];
  const std::optional<std::size_t> touched = ButtonAt(touch.Position);
  if (touch.State == TouchLocationState::Pressed) pressed_ = touched;
  // Sliding off the button cancels the press for good: sliding back finds pressed_ empty, and only
  // a new press sets it.
  if (touched != pressed_) pressed_.reset();
  if (touch.State == TouchLocationState::Released && pressed_) Answer(*pressed_);
}

void Panel::HandleBack() {
  if (view_) Answer(0);
}

// The sheet goes first, because its handler may open another.
void Panel::Answer(std::size_t button) {
  // The view refers to the front sheet, so it must go before the sheet is moved from and popped.
  view_.reset();
  pressed_.reset();
  choice_ = 0;
  shownFor_ = {};
  const Sheet answered = std::move(sheets_.front());
  sheets_.pop_front();
  if (answered.OnClicked) answered.OnClicked(static_cast<int>(button));
}

void Panel::Draw(Painter& painter, TimeSpan elapsed) {
  if (!IsOpen()) return;
  // Sheets opened meanwhile go to the back of the deque, which leaves the view's reference to the
  // front one valid.
  if (!view_) view_.emplace(sheets_.front(), painter);
  shownFor_ += elapsed;
  const float arrival = EaseOut(shownFor_, OpeningTime);

  painter.Begin(arrival);
  painter.Fill(painter.Screen(), Veil);
  painter.End();

  // A second batch lets the sheet rise while the veil stays put: at an arrival of 0.5 it is 12 px
  // below its place.
  painter.Begin(arrival, {0, OpeningRise * (1 - arrival)});
  view_->Draw(painter, pressed_.value_or(choice_), pressed_.has_value());
  painter.End();
}

}  // namespace desktop
