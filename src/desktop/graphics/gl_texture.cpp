#include "desktop/graphics/gl_texture.h"

#include <GLES2/gl2ext.h>

#include <string_view>
#include <utility>

namespace desktop {
namespace {

// Mesa's software renderer has a fast 8-bit path for simple shaders, but takes it only when both
// the texture and the target are BGRA. Elsewhere RGBA is the format that is sure to work.
bool PrefersBgra() {
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer.starts_with("llvmpipe");
}

}  // namespace

GlTexture::GlTexture(int width, int height) { Create(width, height, nullptr); }

GlTexture::GlTexture(Image image) {
  if (PrefersBgra()) {
    for (Color& pixel : image.Pixels) std::swap(pixel.R, pixel.B);
  }
  Create(image.Width, image.Height, image.Pixels.data());
}

void GlTexture::Create(int width, int height, const Color* pixels) {
  const GLint format = PrefersBgra() ? GL_BGRA_EXT : GL_RGBA;
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
}

GlTexture::~GlTexture() { glDeleteTextures(1, &name_); }

}  // namespace desktop
