// What a shape is painted with: a colour or a gradient.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "shell/prelude.h"

using cairo_pattern_t = struct _cairo_pattern;

namespace tarn::bake {

// Channels run from 0 to 1, and alpha is not premultiplied.
struct Rgba {
  float R = 0;
  float G = 0;
  float B = 0;
  float A = 0;

  constexpr Rgba Faded(float opacity) const { return {R, G, B, A * opacity}; }
};

constexpr Rgba Hex(std::uint32_t rgb) {
  return {(rgb >> 16) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
}

constexpr Rgba Mix(Rgba from, Rgba to, float amount) {
  return {Lerp(from.R, to.R, amount), Lerp(from.G, to.G, amount), Lerp(from.B, to.B, amount),
          Lerp(from.A, to.A, amount)};
}

// 0 up to `from`, 1 beyond `to` (which may be the lower), and an S-curve between.
constexpr float Ramp(float from, float to, float value) {
  const float t = Clamp((value - from) / (to - from), 0, 1);
  return t * t * (3 - 2 * t);
}

class Ink {
 public:
  struct Stop {
    float At;  // 0 to 1
    Rgba Colour;
  };
  using Stops = std::initializer_list<Stop>;

  Ink(Rgba colour);
  static Ink Linear(Vector2 from, Vector2 to, Stops stops);
  static Ink Radial(Vector2 centre, float radius, Stops stops);
  static Ink Vertical(float top, float bottom, Rgba atTop, Rgba atBottom);
  static Ink Horizontal(float left, float right, Rgba atLeft, Rgba atRight);

  cairo_pattern_t* Pattern() const { return pattern_.get(); }

 private:
  Ink(cairo_pattern_t* pattern, Stops stops);

  std::shared_ptr<cairo_pattern_t> pattern_;
};

}  // namespace tarn::bake
