/*
 * Reads and writes PNG files, whose colors are independent of alpha, while an Image in memory
 * holds them multiplied by it. Both ways go through an SDL surface laid over the image's pixels.
 */
#include "desktop/graphics/image.h"

#include <SDL_image.h>

#include <algorithm>

#include "desktop/owned.h"
#include "desktop/sdl.h"
#include "kit/content/content_error.h"

namespace desktop {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// The surface borrows the pixels, so the image must outlive it.
Surface SurfaceOver(Image& image) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(image.Pixels.data(), image.Width, image.Height,
                                                    32, image.Width * 4, SDL_PIXELFORMAT_RGBA32));
}

// Rounds to the nearest: 200 at alpha 128 becomes 100. The limit matters when dividing: 200 at
// alpha 100 would give 510.
void ScaleColor(Color& pixel, int numerator, int denominator) {
  for (std::uint8_t* channel : {&pixel.R, &pixel.G, &pixel.B}) {
    *channel = std::min(255, (*channel * numerator + denominator / 2) / denominator);
  }
}

}  // namespace

Image LoadPng(const std::filesystem::path& file) {
  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(file.c_str(), "rb"));
  if (!stream) throw ContentError(file, "cannot be read");
  const Surface decoded(IMG_LoadPNG_RW(stream.get()));
  if (!decoded) throw ContentError(file, "is not a valid PNG picture");

  Image image(decoded->w, decoded->h);
  // Otherwise SDL would blend transparent pixels with the target instead of copying them.
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(decoded.get(), nullptr, SurfaceOver(image).get(), nullptr) != 0) {
    throw ContentError(file, SDL_GetError());
  }
  for (Color& pixel : image.Pixels) {
    if (pixel.A != 255) ScaleColor(pixel, pixel.A, 255);
  }
  return image;
}

void SavePng(const Image& image, const std::filesystem::path& file) {
  Image straight = image;
  for (Color& pixel : straight.Pixels) {
    // Alpha 0 would divide by zero.
    if (pixel.A != 0) ScaleColor(pixel, 255, pixel.A);
  }
  if (IMG_SavePNG(SurfaceOver(straight).get(), file.c_str()) != 0) {
    throw SdlError("cannot write " + file.string());
  }
}

}  // namespace desktop
