// A picture read back from the baked content.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "shell/prelude.h"

namespace tarn {

// The unique_ptr makes a picture movable but not copyable, and destroys the surface with it.
class BakedPicture {
 public:
  explicit BakedPicture(std::string_view name)
      : surface_(cairo_image_surface_create_from_png(
                     (TARN_CONTENT_DIR "/" + std::string(name) + ".png").c_str()),
                 cairo_surface_destroy) {
    // Cairo reports a failed load through the status of the surface it returns, not through a null
    // pointer.
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error(std::string(name) + " was not baked");
    }
  }

  Rectangle Bounds() const {
    return {0, 0, cairo_image_surface_get_width(surface_.get()),
            cairo_image_surface_get_height(surface_.get())};
  }

  // The share of an area's pixels whose alpha is above the reference (0..255).
  float Coverage(Rectangle area, int referenceAlpha = 0) const {
    int covered = 0;
    for (int y = area.Top(); y < area.Bottom(); ++y) {
      for (int x = area.Left(); x < area.Right(); ++x) covered += AlphaAt({x, y}) > referenceAlpha;
    }
    // The area must hold at least one pixel, because its size is the divisor.
    return static_cast<float>(covered) / (area.Width * area.Height);
  }

  // Above 254 leaves only 255, so one softer pixel makes this false.
  bool IsOpaque(Rectangle area) const { return Coverage(area, 254) == 1; }

 private:
  int AlphaAt(Point pixel) const {
    if (!Bounds().Contains(pixel)) throw std::out_of_range("a pixel outside the picture");
    // The top byte of an RGB24 pixel is undefined and must not be read as alpha.
    if (cairo_image_surface_get_format(surface_.get()) == CAIRO_FORMAT_RGB24) return 255;
    const auto* pixels =
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_.get()));
    // Cairo does not pad rows of 32-bit pixels: in a picture 10 wide, (3, 2) is word 2 * 10 + 3 =
    // 23. Alpha is the top byte.
    return pixels[pixel.Y * Bounds().Width + pixel.X] >> 24;
  }

  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
};

}  // namespace tarn
