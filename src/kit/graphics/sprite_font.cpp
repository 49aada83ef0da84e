/*
 * Reads a table of glyphs from text and uses it to look up characters and measure strings. The
 * table is indexed by character code minus FirstCode, so the constructor insists that the codes
 * come in order without gaps.
 */
#include "kit/graphics/sprite_font.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kit {

SpriteFont::SpriteFont(const Texture2D& texture, std::istream& metrics) : texture_(texture) {
  if (!(metrics >> lineHeight_) || lineHeight_ <= 0) throw std::invalid_argument("no line height");

  for (int expected = FirstCode; expected <= LastCode; ++expected) {
    Glyph& glyph = glyphs_[expected - FirstCode];
    Rectangle& cell = glyph.Source;
    int code = 0;
    metrics >> code >> cell.X >> cell.Y >> cell.Width >> cell.Height >> glyph.Offset.X >>
        glyph.Offset.Y >> glyph.Advance;
    // A failed read makes the later ones in the chain fail too, so one check covers the whole
    // line.
    if (!metrics || code != expected) {
      throw std::invalid_argument("no metrics for character " + std::to_string(expected));
    }
  }
}

const SpriteFont::Glyph& SpriteFont::GlyphOf(char character) const {
  const bool isKnown = character >= FirstCode && character <= LastCode;
  return glyphs_[(isKnown ? character : '?') - FirstCode];
}

Vector2 SpriteFont::MeasureString(std::string_view text) const {
  if (text.empty()) return Vector2(0);
  Vector2 size(0, lineHeight_);
  // With a line height of 10 and advances of 5, 6 and 7, "ab\nc" measures 11 by 20.
  float lineWidth = 0;
  for (const char character : text) {
    if (character == '\n') {
      lineWidth = 0;
      size.y += static_cast<float>(lineHeight_);
    } else {
      lineWidth += static_cast<float>(GlyphOf(character).Advance);
      size.x = std::max(size.x, lineWidth);
    }
  }
  return size;
}

}  // namespace kit
