/*
 * Turns each sprite into a quad of transformed corners and gathers neighbours that share a texture
 * and sampler into one device call. The Draw methods all end in Add, which drops what is out of
 * view, picks the sampler and decides whether the waiting quads must go first. Begin fixes the
 * settings for all sprites up to End, and End hands over what is left. The batch keeps only a
 * pointer to the texture, so a texture must live until its quads are flushed.
 */
#include "kit/graphics/sprite_batch.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kit {
namespace {

constexpr std::size_t MaxWaitingQuads = 1024;

bool IsOutside(const SpriteQuad& quad, Vector2 viewSize) {
  // All four corners must lie beyond the same edge. A rotated quad that passes just outside a
  // corner of the view can fail this test and is then drawn, which costs time but loses no sprite.
  const auto all = [&](auto test) {
    return std::ranges::all_of(quad.Corners, test, &SpriteVertex::Position);
  };
  return all([](Vector2 p) { return p.x <= 0; }) || all([](Vector2 p) { return p.y <= 0; }) ||
         all([&](Vector2 p) { return p.x >= viewSize.x; }) ||
         all([&](Vector2 p) { return p.y >= viewSize.y; });
}

// Whether every texel lands on exactly one pixel.
bool IsOneToOne(const SpriteQuad& quad, Vector2 sourceSize) {
  // Three corners settle the fourth, since the transform is affine. Any scaling or rotation moves
  // the second or third corner away from the source's size; a flip changes only texture
  // coordinates and still counts as one-to-one.
  const Vector2 corner = quad.Corners[0].Position;
  return corner == Vector2(Round(corner.x), Round(corner.y)) &&
         quad.Corners[1].Position == corner + Vector2(sourceSize.x, 0) &&
         quad.Corners[2].Position == corner + Vector2(0, sourceSize.y);
}

}  // namespace

SpriteBatch::SpriteBatch(GraphicsDevice& device) : device_(device) {
  quads_.reserve(MaxWaitingQuads);
}

void SpriteBatch::Begin(const BatchSettings& settings) {
  if (isOpen_) throw std::logic_error("the sprite batch has already begun");
  isOpen_ = true;
  settings_ = settings;
  // Read once here, so the render target has to be selected before Begin.
  viewSize_ = device_.Viewport().Size();
}

void SpriteBatch::End() {
  if (!isOpen_) throw std::logic_error("the sprite batch has not begun");
  Flush();
  isOpen_ = false;
}

void SpriteBatch::Draw(const Texture2D& texture, Vector2 position, const SpriteStyle& style) {
  Add(texture, position, style.Source.value_or(texture.Bounds()).Size() * style.Scale, style);
}

void SpriteBatch::DrawStretched(const Texture2D& texture, Rectangle destination,
                                const SpriteStyle& style) {
  Add(texture, destination.Location().ToVector(), destination.Size(), style);
}

void SpriteBatch::DrawString(const SpriteFont& font, std::string_view text, Vector2 position,
                             const TextStyle& style) {
  // The pen is in unscaled texels. It is subtracted from the origin rather than added to the
  // position, so that scale and rotation apply to the whole text about one point: at scale 2, a
  // pen of 10 puts the glyph 20 px further along the line.
  Vector2 pen(0);
  for (const char character : text) {
    if (character == '\n') {
      pen = {0, pen.y + static_cast<float>(font.LineHeight())};
      continue;
    }
    const SpriteFont::Glyph& glyph = font.GlyphOf(character);
    Draw(font.Texture(), position,
         {.Source = glyph.Source,
          .Tint = style.Tint,
          .Rotation = style.Rotation,
          .Origin = style.Origin - pen - glyph.Offset.ToVector(),
          .Scale = Vector2(style.Scale)});
    pen.x += static_cast<float>(glyph.Advance);
  }
}

void SpriteBatch::Add(const Texture2D& texture, Vector2 position, Vector2 size,
                      const SpriteStyle& style) {
  if (!isOpen_) throw std::logic_error("the sprite batch has not begun");
  const Rectangle source = style.Source.value_or(texture.Bounds());
  // An empty source has nothing to show, and would make the origin's scaling below divide by zero.
  if (source.Width <= 0 || source.Height <= 0) return;

  const Vector2 across = style.Rotation == 0 ? Vector2(1, 0) : Direction(style.Rotation);
  const Vector2 down(-across.y, across.x);
  // From source texels to drawn size: with 16 texels stretched to 64 px, an origin of 8 becomes
  // 32.
  const Vector2 origin = style.Origin * (size / source.Size());
  Vector2 low = source.Location().ToVector() / texture.Bounds().Size();
  Vector2 high = Vector2(source.Right(), source.Bottom()) / texture.Bounds().Size();
  if (style.Effects == SpriteEffects::FlipHorizontally) std::swap(low.x, high.x);
  if (style.Effects == SpriteEffects::FlipVertically) std::swap(low.y, high.y);

  const auto corner = [&](Vector2 offset, Vector2 texCoord) {
    const Vector2 point = position + across * (offset.x - origin.x) + down * (offset.y - origin.y);
    return SpriteVertex{Transformed(point, settings_.Transform), texCoord, style.Tint};
  };
  const SpriteQuad quad{{corner({0, 0}, low), corner({size.x, 0}, {high.x, low.y}),
                         corner({0, size.y}, {low.x, high.y}), corner(size, high)}};
  if (IsOutside(quad, viewSize_)) return;

  // Filtering changes nothing in a one-to-one copy, and a software renderer pays dearly for it. A
  // run of such copies is handed over before the first sprite that does need it.
  const bool isPlainCopy = settings_.Shader == nullptr && IsOneToOne(quad, source.Size());
  const SamplerState sampler = isPlainCopy ? SamplerState::PointClamp : settings_.Sampler;
  // A plain copy looks the same under either sampler, so it may join a filtered run of its
  // texture; a filtered sprite can't join a run of point-sampled copies.
  const bool joinsRun = &texture == state_.Texture && (isPlainCopy || sampler == state_.Sampler);
  if (!joinsRun || quads_.size() == MaxWaitingQuads) Flush();
  // The state changes only while no quads wait, since it applies to all of them at the flush.
  if (quads_.empty()) state_ = {&texture, settings_.Blend, sampler, settings_.Shader};
  quads_.push_back(quad);
  if (settings_.Sort == SpriteSortMode::Immediate) Flush();
}

void SpriteBatch::Flush() {
  if (quads_.empty()) return;
  device_.DrawQuads(state_, quads_);
  quads_.clear();
}

}  // namespace kit
