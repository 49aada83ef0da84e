/*
 * Stands in for a real graphics device: a texture carries only the size read from its file's
 * header, an effect only remembers the arrays set on it, and a draw goes to a callback. Viewport
 * follows the current render target and falls back to the back buffer when none is set. A target
 * refers back to its device, which must therefore outlive it.
 */
#include "kit/headless/null_graphics_device.h"

#include <array>
#include <fstream>

#include "kit/content/content_manager.h"

namespace kit {

void NullEffect::SetArray(std::string_view name, std::span<const float> values) {
  Emptied(name).assign(values.begin(), values.end());
}

void NullEffect::SetArray(std::string_view name, std::span<const Vector2> values) {
  std::vector<float>& floats = Emptied(name);
  for (const Vector2 value : values) floats.insert(floats.end(), {value.x, value.y});
}

std::vector<float> NullEffect::Get(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? std::vector<float>() : found->second;
}

// Finds or adds the entry, then clears it, so a shorter array leaves no tail of a longer one
// behind.
std::vector<float>& NullEffect::Emptied(std::string_view name) {
  auto found = parameters_.find(name);
  if (found == parameters_.end()) found = parameters_.emplace(name, std::vector<float>()).first;
  found->second.clear();
  return found->second;
}

class NullGraphicsDevice::Target : public RenderTarget {
 public:
  Target(NullGraphicsDevice& device, int width, int height)
      : RenderTarget(width, height), device_(device) {}

  ~Target() override {
    // A destroyed target must not stay current, or Viewport would read through a dangling pointer.
    if (device_.target_ == this) device_.target_ = nullptr;
  }

 private:
  NullGraphicsDevice& device_;
};

std::unique_ptr<Texture2D> NullGraphicsDevice::LoadTexture(const std::filesystem::path& file) {
  // A PNG file starts with 16 fixed bytes, then its width and height, high byte first.
  std::array<char, 24> header{};
  std::ifstream stream(file, std::ios::binary);
  // A file shorter than the header fails the read and is reported just like a missing one.
  if (!stream.read(header.data(), header.size()) || std::string_view(&header[1], 3) != "PNG") {
    throw ContentError(file, "is missing or not a PNG file");
  }
  // The bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640. Without the cast, a byte above 127 would be
  // negative where char is signed and would spoil the higher bits.
  const auto numberAt = [&](int offset) {
    unsigned number = 0;
    for (int i = 0; i < 4; ++i)
      number = number << 8 | static_cast<unsigned char>(header[offset + i]);
    return static_cast<int>(number);
  };
  return std::make_unique<NullTexture>(numberAt(16), numberAt(20), file);
}

std::unique_ptr<Effect> NullGraphicsDevice::LoadEffect(const std::filesystem::path& file) {
  // The content is not kept: the effect starts out the same whatever the file holds.
  ReadContentFile(file);
  return std::make_unique<NullEffect>();
}

std::unique_ptr<Effect> NullGraphicsDevice::CreateAlphaTestEffect(int /*referenceAlpha*/) {
  return std::make_unique<NullEffect>();
}

std::unique_ptr<RenderTarget> NullGraphicsDevice::CreateRenderTarget(int width, int height) {
  return std::make_unique<Target>(*this, width, height);
}

Rectangle NullGraphicsDevice::Viewport() const {
  return target_ != nullptr ? target_->Bounds() : backBuffer_;
}

void NullGraphicsDevice::DrawQuads(const DrawState& state, std::span<const SpriteQuad> quads) {
  if (OnDraw) OnDraw(state, quads);
}

}  // namespace kit
