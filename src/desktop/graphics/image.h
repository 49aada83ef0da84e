// Pixels in main memory, and PNG files of them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "desktop/prelude.h"
#include "kit/graphics/color.h"

namespace desktop {

struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<Color> Pixels;  // premultiplied, top row first

  Image(int width, int height)
      : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height) {}

  Color& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  Color At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// Throws ContentError.
Image LoadPng(const std::filesystem::path& file);

// Throws std::runtime_error.
void SavePng(const Image& image, const std::filesystem::path& file);

}  // namespace desktop
