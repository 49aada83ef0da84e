#include "desktop/graphics/gl_texture.h"

namespace desktop {

GlTexture::GlTexture(const Image& image) {
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.Width, image.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.Pixels.data());
}

GlTexture::~GlTexture() { glDeleteTextures(1, &name_); }

}  // namespace desktop
