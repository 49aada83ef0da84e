// A fragment shader, linked with the one vertex shader that all sprites share.
#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>

#include "desktop/prelude.h"
#include "kit/graphics/effect.h"

namespace desktop {

enum VertexAttribute : GLuint { PositionAttribute, TexCoordAttribute, TintAttribute };

class GlEffect final : public Effect {
 public:
  // Throws std::runtime_error with the compiler's complaint.
  explicit GlEffect(const std::string& fragmentSource);
  GlEffect(const GlEffect&) = delete;
  GlEffect& operator=(const GlEffect&) = delete;
  ~GlEffect() override;

  void SetArray(std::string_view name, std::span<const float> values) override;
  void SetArray(std::string_view name, std::span<const Vector2> values) override;

  // A negative height turns the picture over, as a window needs: its rows run upward.
  void Use(Vector2 targetSize) const;

 private:
  void ListParameters();
  GLint Select(std::string_view name) const;

  GLuint program_;
  std::map<std::string, GLint, std::less<>> parameters_;
  GLint targetSizeLocation_ = -1;
  mutable Vector2 targetSize_{};
};

}  // namespace desktop
