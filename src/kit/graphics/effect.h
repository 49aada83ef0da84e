// A fragment shader with named parameters.
//
// Its source is GLSL ES 3.00 and declares:
//   uniform sampler2D Picture;  the sprite's texture, premultiplied
//   in vec2 TexCoord;           (0, 0) is the top left, in render targets too
//   in vec4 Tint;
//   out vec4 Pixel;
#pragma once

#include <span>
#include <string_view>

#include "kit/core/vector.h"

namespace kit {

class Effect {
 public:
  virtual ~Effect() = default;

  // A value holds until it is set again. A name that the shader does not use is ignored.
  void Set(std::string_view name, float value) { SetArray(name, std::span(&value, 1)); }
  void Set(std::string_view name, Vector2 value) { SetArray(name, std::span(&value, 1)); }
  virtual void SetArray(std::string_view name, std::span<const float> values) = 0;
  virtual void SetArray(std::string_view name, std::span<const Vector2> values) = 0;
};

}  // namespace kit
