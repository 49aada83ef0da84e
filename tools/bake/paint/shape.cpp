/*
 * Builds outlines as lists of steps that a canvas later replays. The free functions compose their
 * figures from the chainable methods: round ones rest on ArcTo, angular ones on LineTo, which
 * opens an outline where none is open. Moving, scaling and turning all go through Mapped and
 * return a copy.
 */
#include "bake/paint/shape.h"

#include <algorithm>
#include <glm/common.hpp>
#include <optional>

namespace tarn::bake {

Shape& Shape::MoveTo(Vector2 point) {
  steps_.push_back({Verb::Move, point});
  return *this;
}

Shape& Shape::LineTo(Vector2 point) {
  const bool isOpen = !steps_.empty() && steps_.back().Kind != Verb::Close;
  steps_.push_back({isOpen ? Verb::Line : Verb::Move, point});
  return *this;
}

// Unlike LineTo this opens no outline, so a point must come before it.
Shape& Shape::CurveTo(Vector2 firstControl, Vector2 secondControl, Vector2 point) {
  steps_.push_back({Verb::Curve, point, firstControl, secondControl});
  return *this;
}

Shape& Shape::ArcTo(Vector2 centre, float radius, float fromAngle, float toAngle) {
  // One Bezier curve follows up to a quarter of a circle closely.
  const int pieces = std::max(1, CeilToInt(std::abs(toAngle - fromAngle) / HalfPi));
  // Keeps the sign of the turn, so arcs may run either way. From 0 to Pi there are two pieces of a
  // quarter circle each.
  const float sweep = (toAngle - fromAngle) / pieces;
  // The length of the control handles that makes a Bezier curve follow the arc: about 0.552 of the
  // radius for a quarter circle. It is negative for a backward sweep, which turns the handles
  // round too.
  const float handle = radius * 4 / 3 * std::tan(sweep / 4);
  // Joins the arc to an open outline with a straight line, or starts a new one.
  LineTo(centre + Direction(fromAngle) * radius);
  for (int piece = 0; piece < pieces; ++piece) {
    const float start = fromAngle + sweep * piece;
    const Vector2 end = centre + Direction(start + sweep) * radius;
    CurveTo(centre + Direction(start) * radius + Direction(start + HalfPi) * handle,
            end - Direction(start + sweep + HalfPi) * handle, end);
  }
  return *this;
}

Shape& Shape::Close() {
  steps_.push_back({Verb::Close});
  return *this;
}

Shape& Shape::Add(const Shape& other) {
  steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
  return *this;
}

Shape Shape::Moved(Vector2 offset) const { return Mapped({1, 0}, {0, 1}, offset); }
Shape Shape::Scaled(Vector2 factor) const { return Mapped({factor.x, 0}, {0, factor.y}, {0, 0}); }
Shape Shape::Turned(float angle) const {
  return Mapped(Direction(angle), Direction(angle + HalfPi), {0, 0});
}

Shape::Extent Shape::Bounds() const {
  std::optional<Extent> extent;
  for (const Step& step : steps_) {
    // A Close step carries no point of its own; its default would drag the box to (0, 0).
    if (step.Kind == Verb::Close) continue;
    if (!extent) extent = {step.To, step.To};
    extent = {glm::min(extent->Low, step.To), glm::max(extent->High, step.To)};
  }
  return extent ? *extent : Extent{};
}

// `xAxis` and `yAxis` are where the unit vectors end up. Control points are mapped as well, so
// curves keep their form.
Shape Shape::Mapped(Vector2 xAxis, Vector2 yAxis, Vector2 offset) const {
  Shape mapped = *this;
  for (Step& step : mapped.steps_) {
    for (Vector2* point : {&step.To, &step.FirstControl, &step.SecondControl}) {
      *point = xAxis * point->x + yAxis * point->y + offset;
    }
  }
  return mapped;
}

Shape Box(float x, float y, float width, float height, float cornerRadius) {
  // The radius is held to half the shorter side, so that corners can't overlap: a 10 by 4 box with
  // radius 5 gets 2.
  const float r = std::min({cornerRadius, width / 2, height / 2});
  const float right = x + width;
  const float bottom = y + height;
  if (r <= 0) return Polygon({{x, y}, {right, y}, {right, bottom}, {x, bottom}});
  // The straight sides come from the line with which each arc joins the one before, and the last
  // from Close.
  return Shape()
      .ArcTo({right - r, y + r}, r, -HalfPi, 0)
      .ArcTo({right - r, bottom - r}, r, 0, HalfPi)
      .ArcTo({x + r, bottom - r}, r, HalfPi, Pi)
      .ArcTo({x + r, y + r}, r, Pi, Pi + HalfPi)
      .Close();
}

Shape Box(Rectangle rectangle, float cornerRadius) {
  return Box(rectangle.X, rectangle.Y, rectangle.Width, rectangle.Height, cornerRadius);
}

// `cut` isn't limited here: above half the shorter side the edges would cross.
Shape CutBox(float x, float y, float width, float height, float cut) {
  const float right = x + width;
  const float bottom = y + height;
  return Polygon({{x + cut, y},
                  {right - cut, y},
                  {right, y + cut},
                  {right, bottom - cut},
                  {right - cut, bottom},
                  {x + cut, bottom},
                  {x, bottom - cut},
                  {x, y + cut}});
}

Shape Circle(Vector2 centre, float radius) { return Arc(centre, radius, 0, TwoPi).Close(); }

Shape Ellipse(Vector2 centre, Vector2 radii) {
  // The points are scaled, not the canvas, so a stroke around the ellipse keeps an even width.
  return Circle({0, 0}, 1).Scaled(radii).Moved(centre);
}

Shape Ring(Vector2 centre, float innerRadius, float outerRadius) {
  // The inner circle becomes a hole by overlapping the outer one.
  return Circle(centre, outerRadius).Add(Circle(centre, innerRadius));
}

Shape Arc(Vector2 centre, float radius, float fromAngle, float toAngle) {
  return Shape().ArcTo(centre, radius, fromAngle, toAngle);
}

Shape Line(const std::vector<Vector2>& points) {
  Shape line;
  for (Vector2 point : points) line.LineTo(point);
  return line;
}

Shape Polygon(const std::vector<Vector2>& corners) { return Line(corners).Close(); }

Shape RegularPolygon(Vector2 centre, float radius, int corners, float firstAngle) {
  Shape polygon;
  for (int corner = 0; corner < corners; ++corner) {
    polygon.LineTo(centre + Direction(firstAngle + TwoPi * corner / corners) * radius);
  }
  return polygon.Close();
}

Shape Star(Vector2 centre, float innerRadius, float outerRadius, int points, float firstAngle) {
  Shape star;
  // Tips and notches alternate, starting with a tip at `firstAngle`. Five points make ten corners,
  // 36 degrees apart.
  for (int corner = 0; corner < 2 * points; ++corner) {
    const float radius = corner % 2 == 0 ? outerRadius : innerRadius;
    star.LineTo(centre + Direction(firstAngle + Pi * corner / points) * radius);
  }
  return star.Close();
}

}  // namespace tarn::bake
