// The OpenGL texture behind a picture or a render target. Its first row is the picture's top.
#pragma once

#include <GLES3/gl3.h>

#include "desktop/graphics/image.h"

namespace desktop {

class GlTexture {
 public:
  GlTexture(int width, int height);  // its content is undefined
  explicit GlTexture(Image image);
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture();

  GLuint Name() const { return name_; }

 private:
  void Create(int width, int height, const Color* pixels);

  GLuint name_ = 0;
};

}  // namespace desktop
