// Pictures held by a graphics device, and pictures that it can draw into.
#pragma once

#include "kit/core/rectangle.h"

namespace kit {

class Texture2D {
 public:
  Texture2D(int width, int height) : width_(width), height_(height) {}
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;
  virtual ~Texture2D() = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rectangle Bounds() const { return {0, 0, width_, height_}; }

 private:
  int width_;
  int height_;
};

// Starts transparent, and keeps its content until it is cleared or drawn over.
class RenderTarget : public Texture2D {
 public:
  using Texture2D::Texture2D;
};

}  // namespace kit
