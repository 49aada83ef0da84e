/*
 * Wraps Cairo patterns as inks; the colour and each kind of gradient end in the private
 * constructor, which takes over the new pattern and adds its stops.
 */
#include "bake/paint/ink.h"

#include <cairo.h>

namespace tarn::bake {

Ink::Ink(cairo_pattern_t* pattern, Stops stops) : pattern_(pattern, cairo_pattern_destroy) {
  for (const auto& [at, colour] : stops) {
    cairo_pattern_add_color_stop_rgba(pattern, at, colour.R, colour.G, colour.B, colour.A);
  }
}

Ink::Ink(Rgba colour)
    : Ink(cairo_pattern_create_rgba(colour.R, colour.G, colour.B, colour.A), {}) {}

Ink Ink::Linear(Vector2 from, Vector2 to, Stops stops) {
  return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Ink Ink::Radial(Vector2 centre, float radius, Stops stops) {
  return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops};
}

// The colour depends on y alone. Cairo pads gradients by default, so the end colours go on above
// `top` and below `bottom`.
Ink Ink::Vertical(float top, float bottom, Rgba atTop, Rgba atBottom) {
  return Linear({0, top}, {0, bottom}, {{0, atTop}, {1, atBottom}});
}

Ink Ink::Horizontal(float left, float right, Rgba atLeft, Rgba atRight) {
  return Linear({left, 0}, {right, 0}, {{0, atLeft}, {1, atRight}});
}

}  // namespace tarn::bake
