#include "ui/menu_fixture.h"

#include "ui/controls/page_flip_panel.h"

namespace tarn {
namespace {

Rectangle Spanning(Vector2 topLeft, Vector2 bottomRight) {
  const Vector2 size = bottomRight - topLeft;
  return {RoundToInt(topLeft.x), RoundToInt(topLeft.y), RoundToInt(size.x), RoundToInt(size.y)};
}

// Empty unless the quad is a letter.
std::string LetterOf(const Texture2D& texture, const SpriteQuad& quad) {
  const Vector2 size = texture.Bounds().Size();
  const Rectangle cell = Spanning(quad.Corners[0].TexCoord * size, quad.Corners[3].TexCoord * size);
  std::string letter;
  SharedFont::ForEach([&](const SharedFont& font) {
    if (!font.IsLoaded() || &font.Get().Texture() != &texture) return;
    for (char code = '!'; code <= '~'; ++code) {
      if (font.Get().GlyphOf(code).Source == cell) letter = code;
    }
  });
  return letter;
}

}  // namespace

std::vector<Rectangle> MenuFixture::Frame::PlacesOf(const Texture2D& texture) const {
  std::vector<Rectangle> places;
  for (const Sprite& sprite : Sprites) {
    if (sprite.Texture == &texture) places.push_back(sprite.Bounds);
  }
  return places;
}

MenuFixture::MenuFixture() { PageFlipPanel::Tracker = {}; }

MenuFixture::Frame MenuFixture::Look() {
  Frame frame;
  Devices.Graphics.OnDraw = [&frame](const DrawState& state, std::span<const SpriteQuad> quads) {
    for (const SpriteQuad& quad : quads) {
      const Rectangle bounds = Spanning(quad.Corners[0].Position, quad.Corners[3].Position);
      frame.Sprites.push_back({state.Texture, bounds, quad.Corners[0].Tint});
      frame.Text += LetterOf(*state.Texture, quad);
    }
  };
  RunFrames();
  Devices.Graphics.OnDraw = nullptr;
  return frame;
}

Rectangle MenuFixture::PlaceOf(const Texture2D& texture) {
  const std::vector<Rectangle> places = Look().PlacesOf(texture);
  EXPECT_EQ(places.size(), 1u);
  return places.empty() ? Rectangle{} : places.front();
}

void MenuFixture::TapOn(const Texture2D& texture) {
  Tap(PlaceOf(texture));
  Devices.Audio.FinishSounds();
}

}  // namespace tarn
