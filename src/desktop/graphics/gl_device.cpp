/*
 * Draws batches of textured quads into the window or an offscreen target. DrawQuads sets blending,
 * sampler and texture, picks a shader, tells it the target's size and draws in chunks through one
 * shared index buffer. The bound framebuffer and viewport follow from target_, backBufferSize_ and
 * windowSize_, so a change to one of these must be followed by BindTarget. BeginFrame comes before
 * a frame's drawing, because only there is the window's size read.
 */
#include "desktop/graphics/gl_device.h"

#include <algorithm>
#include <string>

#include "desktop/graphics/gl_effect.h"
#include "desktop/graphics/gl_texture.h"
#include "desktop/graphics/letterbox.h"
#include "kit/content/content_manager.h"

namespace desktop {
namespace {

constexpr std::size_t MaxQuadsPerCall = 4096;  // keeps indices within 16 bits

// Medium precision would be slower: a software renderer converts to half floats and back.
constexpr const char* FragmentHead = R"(#version 300 es
precision highp float;
uniform highp sampler2D Picture;
in vec4 Tint;
in vec2 TexCoord;
out vec4 Pixel;
)";

constexpr const char* TintedBody = "void main() { Pixel = texture(Picture, TexCoord) * Tint; }";

// A software renderer draws this one more than twice as fast.
constexpr const char* UntintedBody = "void main() { Pixel = texture(Picture, TexCoord); }";

// The test sees the alpha after tinting, so a fading tint pushes more pixels below Threshold.
constexpr const char* AlphaTestBody = R"(
uniform float Threshold;
void main() {
  Pixel = texture(Picture, TexCoord) * Tint;
  if (Pixel.a < Threshold) discard;
})";

class LoadedTexture final : public Texture2D, public GlTexture {
 public:
  // Bases are built in the order of the class head, so the size is read before the image is moved
  // away.
  explicit LoadedTexture(Image image)
      : Texture2D(image.Width, image.Height), GlTexture(std::move(image)) {}
};

std::unique_ptr<GlEffect> BuiltInEffect(const char* body) {
  return std::make_unique<GlEffect>(std::string(FragmentHead) + body);
}

bool IsTinted(const SpriteQuad& quad) {
  return std::ranges::any_of(
      quad.Corners, [](const SpriteVertex& corner) { return corner.Tint != Color::White; });
}

// AlphaBlend expects colors already multiplied by their alpha, as LoadPng makes them: (128, 0, 0,
// 128) over opaque white gives (255, 127, 127). Additive leaves the target's alpha as it was.
void SetBlend(BlendState blend) {
  if (blend == BlendState::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  if (blend == BlendState::AlphaBlend) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (blend == BlendState::Additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  if (blend == BlendState::Multiply) glBlendFunc(GL_DST_COLOR, GL_ZERO);
}

// The driver reads the corners where they lie, which spares a buffer and the wait for it.
void PointAt(const SpriteVertex& first) {
  // These are addresses, not buffer offsets, so no GL_ARRAY_BUFFER may be bound and the quads must
  // live until the draw call. The stride also carries from one quad to the next, so a SpriteQuad
  // must hold its four corners and nothing else.
  constexpr GLsizei Stride = sizeof(SpriteVertex);
  glVertexAttribPointer(PositionAttribute, 2, GL_FLOAT, GL_FALSE, Stride, &first.Position);
  glVertexAttribPointer(TexCoordAttribute, 2, GL_FLOAT, GL_FALSE, Stride, &first.TexCoord);
  glVertexAttribPointer(TintAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, Stride, &first.Tint);
}

// Clears the whole framebuffer whatever the viewport, unless the scissor test is on.
void Fill(Color color) {
  glClearColor(color.R / 255.0f, color.G / 255.0f, color.B / 255.0f, color.A / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

// Keeps a reference to its device and must not outlive it.
class GlDevice::Target final : public RenderTarget, public GlTexture {
 public:
  Target(GlDevice& device, int width, int height)
      : RenderTarget(width, height), GlTexture(width, height), device_(device) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Name(), 0);
    // The texture starts with undefined content, and this framebuffer is still the bound one.
    Fill(Color::Transparent);
    // Goes back to the framebuffer the device believes to be bound.
    device_.BindTarget();
  }

  // The device must not keep a pointer to a dead target, so it returns to the back buffer first.
  ~Target() override {
    if (device_.target_ == this) device_.SetRenderTarget(nullptr);
    glDeleteFramebuffers(1, &framebuffer_);
  }

  GLuint Framebuffer() const { return framebuffer_; }

 private:
  GlDevice& device_;
  GLuint framebuffer_ = 0;
};

// The window is declared before the effects, since its context must exist before they compile.
GlDevice::GlDevice(const WindowSettings& settings)
    : window_(settings),
      tintedEffect_(BuiltInEffect(TintedBody)),
      untintedEffect_(BuiltInEffect(UntintedBody)),
      backBufferSize_(settings.Size) {
  CreateQuadIndices();
  CreateSamplers();
  for (const GLuint attribute : {PositionAttribute, TexCoordAttribute, TintAttribute}) {
    glEnableVertexAttribArray(attribute);
  }
  glDisable(GL_DITHER);
  BeginFrame();
}

// Runs before the members are destroyed, while the window's context still exists.
GlDevice::~GlDevice() {
  glDeleteSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
  glDeleteBuffers(1, &quadIndices_);
}

// Two triangles share the diagonal from corner 1 to 2, so the second quad gets 4, 5, 6, 6, 5, 7.
// The highest index is 4095 * 4 + 3 = 16383.
void GlDevice::CreateQuadIndices() {
  std::vector<GLushort> indices;
  for (std::size_t quad = 0; quad < MaxQuadsPerCall; ++quad) {
    for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(quad * 4 + corner);
  }
  glGenBuffers(1, &quadIndices_);
  // Stays bound, because DrawQuads passes nullptr as an offset into it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
               indices.data(), GL_STATIC_DRAW);
}

// GlTexture sets no filter and makes no mipmaps. Without a sampler, OpenGL's default filter would
// want mipmaps and treat the texture as incomplete.
void GlDevice::CreateSamplers() {
  glGenSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
  for (const SamplerState state : {SamplerState::LinearClamp, SamplerState::PointClamp}) {
    const GLuint sampler = samplers_[static_cast<std::size_t>(state)];
    const GLint filter = state == SamplerState::LinearClamp ? GL_LINEAR : GL_NEAREST;
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
}

std::unique_ptr<Texture2D> GlDevice::CreateTexture(Image image) {
  return std::make_unique<LoadedTexture>(std::move(image));
}

std::unique_ptr<Texture2D> GlDevice::LoadTexture(const std::filesystem::path& file) {
  Image image = LoadPng(file);
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  // Checked before the upload, where OpenGL would only record an error. A side equal to the limit
  // passes.
  if (std::max(image.Width, image.Height) > largest) {
    throw ContentError(file, "is too large for this graphics card");
  }
  return CreateTexture(std::move(image));
}

// The file must be a complete fragment shader: FragmentHead is not put before it.
std::unique_ptr<Effect> GlDevice::LoadEffect(const std::filesystem::path& file) {
  const std::string source = ReadContentFile(file);
  try {
    return std::make_unique<GlEffect>(source);
  } catch (const std::runtime_error& error) {
    throw ContentError(file, error.what());
  }
}

std::unique_ptr<Effect> GlDevice::CreateAlphaTestEffect(int referenceAlpha) {
  auto effect = BuiltInEffect(AlphaTestBody);
  // Half a step above the reference, so that rounding cannot tip the result: for 128 the threshold
  // is 128.5 / 255, which drops alpha 128 and keeps 129.
  effect->Set("Threshold", (static_cast<float>(referenceAlpha) + 0.5f) / 255);
  return effect;
}

std::unique_ptr<RenderTarget> GlDevice::CreateRenderTarget(int width, int height) {
  return std::make_unique<Target>(*this, width, height);
}

void GlDevice::SetBackBufferSize(int width, int height) {
  backBufferSize_ = {width, height};
  BindTarget();
}

// Null selects the back buffer. The cast is unchecked, so a target must come from
// CreateRenderTarget.
void GlDevice::SetRenderTarget(RenderTarget* target) {
  if (target == target_) return;
  target_ = static_cast<const Target*>(target);
  BindTarget();
}

void GlDevice::BindTarget() {
  glBindFramebuffer(GL_FRAMEBUFFER, target_ != nullptr ? target_->Framebuffer() : 0);
  Rectangle area = Viewport();
  if (target_ == nullptr) {
    area = Letterbox(backBufferSize_, windowSize_);
    // OpenGL counts rows from the bottom: in a window 800 high, an area whose Bottom is 784 starts
    // at 16.
    area.Y = windowSize_.Y - area.Bottom();
  }
  glViewport(area.X, area.Y, area.Width, area.Height);
  glScissor(area.X, area.Y, area.Width, area.Height);
}

// For the back buffer this is the game's own size, not the window area in pixels that BindTarget
// stretches it over.
Rectangle GlDevice::Viewport() const {
  if (target_ != nullptr) return target_->Bounds();
  return {0, 0, backBufferSize_.X, backBufferSize_.Y};
}

bool GlDevice::HasBars() const {
  return Letterbox(backBufferSize_, windowSize_).Size() != windowSize_.ToVector();
}

void GlDevice::Clear(Color color) {
  // glClear ignores the viewport, so only the scissor box set by BindTarget keeps the color off
  // the bars.
  const bool sparesBars = target_ == nullptr && HasBars();
  if (sparesBars) glEnable(GL_SCISSOR_TEST);
  Fill(color);
  if (sparesBars) glDisable(GL_SCISSOR_TEST);
}

// blend_ and sampler_ remember what the context has and start empty, so the first draw sets both.
// Code that changes either elsewhere must update them too. The texture is bound each time, because
// creating one changes the binding.
void GlDevice::Apply(const DrawState& state) {
  if (blend_ != state.Blend) SetBlend(blend_.emplace(state.Blend));
  if (sampler_ != state.Sampler) {
    glBindSampler(0, samplers_[static_cast<std::size_t>(sampler_.emplace(state.Sampler))]);
  }
  // The cast goes across from one base of the object to another, and throws std::bad_cast if the
  // picture has no GlTexture.
  glBindTexture(GL_TEXTURE_2D, dynamic_cast<const GlTexture&>(*state.Texture).Name());
}

const GlEffect& GlDevice::EffectFor(const DrawState& state,
                                    std::span<const SpriteQuad> quads) const {
  if (state.Shader != nullptr) return static_cast<const GlEffect&>(*state.Shader);
  // One tinted corner puts the whole batch on the slower shader.
  return std::ranges::any_of(quads, IsTinted) ? *tintedEffect_ : *untintedEffect_;
}

void GlDevice::DrawQuads(const DrawState& state, std::span<const SpriteQuad> quads) {
  Apply(state);
  EffectFor(state, quads).Use(Viewport().Size() * Vector2(1, target_ != nullptr ? 1 : -1));
  while (!quads.empty()) {
    const std::size_t count = std::min(quads.size(), MaxQuadsPerCall);
    // Pointing at the first remaining quad lets each chunk use the indices from 0: 10000 quads go
    // out as 4096, 4096 and 1808.
    PointAt(quads.front().Corners[0]);
    glDrawRangeElements(GL_TRIANGLES, 0, count * 4 - 1, static_cast<GLsizei>(count * 6),
                        GL_UNSIGNED_SHORT, nullptr);
    quads = quads.subspan(count);
  }
}

void GlDevice::BeginFrame() {
  windowSize_ = window_.SizeInPixels();
  // Set directly, since SetRenderTarget returns early if the target is already null and would miss
  // a new window size.
  target_ = nullptr;
  BindTarget();
  if (HasBars()) Fill(Color::Black);
}

Vector2 GlDevice::WindowToBackBuffer(Vector2 share) const {
  return WindowToPicture(share, backBufferSize_, windowSize_);
}

void GlDevice::Finish() { glFinish(); }

Image GlDevice::ReadPixels() const {
  const Point size = target_ != nullptr ? Truncate(target_->Bounds().Size()) : windowSize_;
  Image image(size.X, size.Y);
  glReadPixels(0, 0, size.X, size.Y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
  if (target_ != nullptr) return image;

  // A window is opaque, and its rows run upward.
  for (Color& pixel : image.Pixels) pixel.A = 255;
  // Swaps rows from the outside in: of 5 rows, 0 with 4 and 1 with 3, while the middle one stays.
  for (int y = 0; y < size.Y / 2; ++y) {
    std::swap_ranges(&image.At(0, y), &image.At(0, y) + size.X, &image.At(0, size.Y - 1 - y));
  }
  return image;
}

}  // namespace desktop
