// A graphics device that draws nothing. Its textures have the sizes of their files.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kit/graphics/graphics_device.h"

namespace kit {

class NullTexture : public Texture2D {
 public:
  NullTexture(int width, int height, std::filesystem::path file = {})
      : Texture2D(width, height), File(std::move(file)) {
    // Counts by the member, since the parameter has been moved from by now. Textures made without
    // a file share the entry of the empty path.
    ++alive_[File];
  }
  ~NullTexture() override { --alive_[File]; }

  // Const, so that the destructor lowers the same entry that the constructor raised.
  const std::filesystem::path File;

  // How many textures of that file exist, on any device.
  static int AliveCount(const std::filesystem::path& file) {
    // Uses find rather than the index operator, so that asking about an unknown file adds no
    // entry.
    const auto found = alive_.find(file);
    return found == alive_.end() ? 0 : found->second;
  }

 private:
  static inline std::map<std::filesystem::path, int> alive_;
};

class NullEffect : public Effect {
 public:
  void SetArray(std::string_view name, std::span<const float> values) override;
  void SetArray(std::string_view name, std::span<const Vector2> values) override;

  // What was last set, a vector as two floats; empty if nothing was.
  std::vector<float> Get(std::string_view name) const;

 private:
  std::vector<float>& Emptied(std::string_view name);

  // The transparent comparison lets a string_view be looked up without building a string first.
  std::map<std::string, std::vector<float>, std::less<>> parameters_;
};

class NullGraphicsDevice : public GraphicsDevice {
 public:
  // May be left empty; draws are then dropped.
  std::function<void(const DrawState&, std::span<const SpriteQuad>)> OnDraw;

  const RenderTarget* CurrentTarget() const { return target_; }

  std::unique_ptr<Texture2D> LoadTexture(const std::filesystem::path& file) override;
  std::unique_ptr<Effect> LoadEffect(const std::filesystem::path& file) override;
  std::unique_ptr<Effect> CreateAlphaTestEffect(int referenceAlpha) override;
  std::unique_ptr<RenderTarget> CreateRenderTarget(int width, int height) override;
  // Shows in Viewport only while no render target is set.
  void SetBackBufferSize(int width, int height) override { backBuffer_ = {0, 0, width, height}; }
  void SetRenderTarget(RenderTarget* target) override { target_ = target; }
  Rectangle Viewport() const override;
  void Clear(Color) override {}
  void DrawQuads(const DrawState& state, std::span<const SpriteQuad> quads) override;

 private:
  class Target;

  Rectangle backBuffer_{0, 0, 1280, 768};
  // Not owned. Null stands for the back buffer, and a Target clears this when it is destroyed
  // while current.
  const RenderTarget* target_ = nullptr;
};

}  // namespace kit
