/*
 * Draws corner brackets around the focused button and glides them to the next one. The two corners
 * persist between calls as unrounded positions, and each call moves them part of the way to the
 * goal.
 */
#include "desktop/overlay/focus_frame.h"

#include <algorithm>
#include <utility>

#include "desktop/overlay/easing.h"

namespace desktop {
namespace {

constexpr TimeSpan GlideTime = 130ms;

// All in px.
constexpr int Clearance = 4;  // from the button
constexpr int Inset = 4;      // from the screen's edge
constexpr int ArmLength = 22;
constexpr int Thickness = 4;

void DrawBrackets(Painter& painter, Rectangle frame, int growth, Color color) {
  // At most a third of each side, so that the brackets of a small button do not meet: 30 px of
  // height gives arms of 10.
  const int arm = std::min({ArmLength, frame.Width / 3, frame.Height / 3});
  for (const bool isRight : {false, true}) {
    for (const bool isLow : {false, true}) {
      for (const Point size : {Point{arm, Thickness}, Point{Thickness, arm}}) {
        const Rectangle bar{isRight ? frame.Right() - size.X : frame.X,
                            isLow ? frame.Bottom() - size.Y : frame.Y, size.X, size.Y};
        painter.Fill(bar.Inflated(growth, growth), color);
      }
    }
  }
}

}  // namespace

void FocusFrame::Draw(Painter& painter, const std::optional<Rectangle>& button, TimeSpan elapsed) {
  // Updated before the early return, so that a frame that was hidden reappears at its button
  // instead of gliding from the old place.
  const bool wasShown = std::exchange(isShown_, button.has_value());
  if (!button) return;

  const Rectangle goal = button->Inflated(Clearance, Clearance);
  const Vector2 nearest(Inset);
  const Vector2 farthest = painter.Screen().Size() - nearest;
  // Eases over one call's time, not the whole glide: 13 ms covers 1 - 0.9³, about 27% of the
  // remaining way.
  const float share = wasShown ? EaseOut(elapsed, GlideTime) : 1;
  topLeft_ = glm::mix(topLeft_, glm::max(goal.Location().ToVector(), nearest), share);
  bottomRight_ =
      glm::mix(bottomRight_, glm::min(Vector2(goal.Right(), goal.Bottom()), farthest), share);

  const Point corner = Truncate(glm::round(topLeft_));
  // Measured between rounded corners, so that the far edge does not shift with the rounding of the
  // near one.
  const Point size = Truncate(glm::round(bottomRight_) - corner.ToVector());
  const Rectangle frame{corner.X, corner.Y, size.X, size.Y};

  // The dark rim keeps the amber legible on a pale screen.
  painter.Begin();
  painter.Outline(frame.Inflated(-1, -1), 2, palette::Amber * 0.3f);
  DrawBrackets(painter, frame, 1, palette::DeepSteel);
  DrawBrackets(painter, frame, 0, palette::Amber);
  painter.End();
}

}  // namespace desktop
