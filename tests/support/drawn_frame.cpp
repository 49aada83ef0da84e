/*
 * Reads back what is drawn by listening to the device for the length of one drawing call. All the
 * recorders pass through one visitor, which hands them each quad with its state in drawing order.
 * They copy what they need, and a frame also turns the quads that match a font's glyphs into text.
 */
#include "support/drawn_frame.h"

#include <gtest/gtest.h>

#include "kit/graphics/sprite_batch.h"
#include "kit/graphics/sprite_font.h"
#include "shell/art/picture.h"

namespace tarn {
namespace {

// Visits each quad as it is drawn, while its texture is sure to exist.
void ForEachQuad(NullGraphicsDevice& graphics, const std::function<void()>& draw,
                 const std::function<void(const DrawState&, const SpriteQuad&)>& visit) {
  // The earlier listener is called first for each batch and put back at the end, so recordings can
  // be nested.
  const auto listener = graphics.OnDraw;
  graphics.OnDraw = [&](const DrawState& state, std::span<const SpriteQuad> quads) {
    if (listener) listener(state, quads);
    for (const SpriteQuad& quad : quads) visit(state, quad);
  };
  draw();
  graphics.OnDraw = listener;
}

Rectangle Spanning(Vector2 topLeft, Vector2 bottomRight) {
  // The size is rounded by itself, not taken from rounded corners: from 0.4 to 10.6 is 10 wide,
  // though the corners round to 0 and 11.
  const Vector2 size = bottomRight - topLeft;
  return {RoundToInt(topLeft.x), RoundToInt(topLeft.y), RoundToInt(size.x), RoundToInt(size.y)};
}

// Empty unless the quad is a letter.
std::string LetterOf(const Texture2D& texture, const SpriteQuad& quad) {
  const Rectangle cell = SourceOf(texture, quad);
  std::string letter;
  SharedFont::ForEach([&](const SharedFont& font) {
    if (!font.IsLoaded() || &font.Get().Texture() != &texture) return;
    // These are the printable ASCII characters but for the space. A quad counts as a letter only
    // if it shows exactly the glyph's cell of that font's own texture.
    for (char code = '!'; code <= '~'; ++code) {
      if (font.Get().GlyphOf(code).Source == cell) letter = code;
    }
  });
  return letter;
}

}  // namespace

std::vector<DrawnQuad> QuadsDrawn(NullGraphicsDevice& graphics, const std::function<void()>& draw) {
  std::vector<DrawnQuad> drawn;
  ForEachQuad(graphics, draw, [&](const DrawState& state, const SpriteQuad& quad) {
    drawn.push_back({state, quad});
  });
  return drawn;
}

std::vector<SpriteQuad> QuadsBatched(const std::function<void(SpriteBatch&)>& drawInto) {
  NullGraphicsDevice graphics;
  SpriteBatch batch(graphics);
  std::vector<SpriteQuad> quads;
  // The batch is begun and ended inside the recorded call, so quads that it hands over only at the
  // end are heard too.
  const auto draw = [&] {
    batch.Begin();
    drawInto(batch);
    batch.End();
  };
  ForEachQuad(graphics, draw,
              [&](const DrawState&, const SpriteQuad& quad) { quads.push_back(quad); });
  return quads;
}

Rectangle SourceOf(const Texture2D& texture, const SpriteQuad& quad) {
  // Corners 0 and 3 are opposite, and a flip swaps their texture coordinates. On a texture 64 px
  // wide, 0.5 to 0.25 gives 32 and 16, which the minimum and maximum turn into 16 px from 16 on.
  const Vector2 first = quad.Corners[0].TexCoord * texture.Bounds().Size();
  const Vector2 last = quad.Corners[3].TexCoord * texture.Bounds().Size();
  return Spanning(glm::min(first, last), glm::max(first, last));
}

DrawnFrame::DrawnFrame(NullGraphicsDevice& graphics, const std::function<void()>& draw) {
  ForEachQuad(graphics, draw, [this](const DrawState& state, const SpriteQuad& quad) {
    const Rectangle bounds = Spanning(quad.Corners[0].Position, quad.Corners[3].Position);
    Sprites.push_back({state.Texture, bounds, quad.Corners[0].Tint});
    Text += LetterOf(*state.Texture, quad);
  });
}

std::vector<Rectangle> DrawnFrame::PlacesOf(const Texture2D& texture) const {
  std::vector<Rectangle> places;
  for (const Sprite& sprite : Sprites) {
    if (sprite.Texture == &texture) places.push_back(sprite.Bounds);
  }
  return places;
}

Rectangle DrawnFrame::PlaceOf(const Texture2D& texture) const {
  const std::vector<Rectangle> places = PlacesOf(texture);
  EXPECT_EQ(places.size(), 1u);
  // The expectation above does not stop the test, so an absent picture must still give a value.
  return places.empty() ? Rectangle{} : places.front();
}

}  // namespace tarn
