// Outlines to fill, stroke or clip to. Units are pixels, y grows downward, angles are radians.
#pragma once

#include <vector>

#include "shell/prelude.h"

namespace tarn::bake {

// Where closed outlines of one shape overlap, they cut a hole.
class Shape {
 public:
  enum class Verb { Move, Line, Curve, Close };
  struct Step {
    Verb Kind;
    Vector2 To{};
    Vector2 FirstControl{};
    Vector2 SecondControl{};
  };

  Shape& MoveTo(Vector2 point);
  Shape& LineTo(Vector2 point);  // starts the outline if none is open
  Shape& CurveTo(Vector2 firstControl, Vector2 secondControl, Vector2 point);
  Shape& ArcTo(Vector2 centre, float radius, float fromAngle, float toAngle);
  Shape& Close();
  Shape& Add(const Shape& other);

  Shape Moved(Vector2 offset) const;
  Shape Scaled(Vector2 factor) const;  // about (0, 0), as is turning
  Shape Turned(float angle) const;

  // The corners of the box around the points that the outline passes through.
  struct Extent {
    Vector2 Low{};
    Vector2 High{};
  };
  Extent Bounds() const;

  const std::vector<Step>& Steps() const { return steps_; }

 private:
  Shape Mapped(Vector2 xAxis, Vector2 yAxis, Vector2 offset) const;

  std::vector<Step> steps_;
};

Shape Box(float x, float y, float width, float height, float cornerRadius = 0);
Shape Box(Rectangle rectangle, float cornerRadius = 0);
Shape CutBox(float x, float y, float width, float height, float cut);  // chamfered corners
Shape Circle(Vector2 centre, float radius);
Shape Ellipse(Vector2 centre, Vector2 radii);
Shape Ring(Vector2 centre, float innerRadius, float outerRadius);
Shape Arc(Vector2 centre, float radius, float fromAngle, float toAngle);
Shape Line(const std::vector<Vector2>& points);
Shape Polygon(const std::vector<Vector2>& corners);
Shape RegularPolygon(Vector2 centre, float radius, int corners, float firstAngle = 0);
Shape Star(Vector2 centre, float innerRadius, float outerRadius, int points, float firstAngle = 0);

}  // namespace tarn::bake
