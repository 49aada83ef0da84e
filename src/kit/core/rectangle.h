// Whole-pixel points and rectangles. The right and bottom edges lie outside a rectangle.
#pragma once

#include "kit/core/vector.h"

namespace kit {

struct Point {
  int X = 0;
  int Y = 0;

  constexpr Vector2 ToVector() const { return Vector2(X, Y); }
  friend constexpr bool operator==(Point, Point) = default;
};

constexpr Point Truncate(Vector2 point) { return {Truncate(point.x), Truncate(point.y)}; }

struct Rectangle {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;

  constexpr int Left() const { return X; }
  constexpr int Top() const { return Y; }
  // The first column past the rectangle: with X 10 and Width 5 this is 15, while the last column
  // inside is 14.
  constexpr int Right() const { return X + Width; }
  constexpr int Bottom() const { return Y + Height; }
  constexpr Point Location() const { return {X, Y}; }
  constexpr Vector2 Size() const { return Vector2(Width, Height); }

  // Halved as integers.
  constexpr Point Center() const { return {X + Width / 2, Y + Height / 2}; }

  constexpr Rectangle Moved(int dx, int dy) const { return {X + dx, Y + dy, Width, Height}; }
  constexpr Rectangle Inflated(int dx, int dy) const {
    // Both sides move out, so the size grows by twice the amount: a 10 by 10 rectangle at the
    // origin inflated by 2 and 3 lies at (-2, -3) and measures 14 by 16. Negative amounts shrink
    // it.
    return {X - dx, Y - dy, Width + 2 * dx, Height + 2 * dy};
  }

  constexpr bool Contains(Point point) const {
    // Rectangles that lie side by side never both contain a point, and one without width or height
    // contains none.
    return point.X >= X && point.X < Right() && point.Y >= Y && point.Y < Bottom();
  }

  // Sharing only an edge does not count.
  constexpr bool Intersects(const Rectangle& other) const {
    // On each axis, both must start before the other ends. A rectangle from 0 to 10 and one that
    // starts at 10 fail, as 10 is not less than 10.
    return other.X < Right() && X < other.Right() && other.Y < Bottom() && Y < other.Bottom();
  }

  friend constexpr bool operator==(const Rectangle&, const Rectangle&) = default;
};

}  // namespace kit
