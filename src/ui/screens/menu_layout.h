// Where the menus put their pictures and texts. Widths and heights are halved as integers.
#pragma once

#include <string_view>

#include "kit/graphics/sprite_font.h"
#include "shell/art/picture.h"
#include "shell/main_game.h"

namespace tarn {

inline constexpr Point ScreenCentre = MainGame::ScreenBounds.Center();
inline constexpr int MessageTop = 160;    // px, of the text above the dial
inline constexpr int BottomRowTop = 625;  // px, of the buttons along the bottom

constexpr Vector2 MiddleOf(const Picture& picture) { return picture.Bounds().Center().ToVector(); }

constexpr Rectangle PlacedAt(const Picture& picture, int x, int y) {
  return picture.Bounds().Moved(x, y);
}

constexpr Rectangle HungFrom(const Picture& picture, Point topCentre) {
  return PlacedAt(picture, topCentre.X - picture.Width / 2, topCentre.Y);
}

// In the middle of the screen's width.
constexpr Rectangle CentredAcross(const Picture& picture, int top) {
  return HungFrom(picture, {ScreenCentre.X, top});
}

constexpr Rectangle CentredOn(const Picture& picture, Point centre) {
  return PlacedAt(picture, centre.X - picture.Width / 2, centre.Y - picture.Height / 2);
}

constexpr Rectangle BottomLeft(const Picture& button) {
  return PlacedAt(button, 100, BottomRowTop);
}
constexpr Rectangle BottomMiddle(const Picture& button) {
  return CentredAcross(button, BottomRowTop);
}
constexpr Rectangle BottomRight(const Picture& button) {
  return PlacedAt(button, 1020, BottomRowTop);
}

// The top left of a text whose top edge is centred on the point.
inline Vector2 CentredText(const SpriteFont& font, std::string_view text, Point topCentre) {
  return topCentre.ToVector() - Vector2(font.MeasureString(text).x / 2, 0);
}

}  // namespace tarn
