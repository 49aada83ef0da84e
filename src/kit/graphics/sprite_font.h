// A bitmap font of the printable ASCII characters.
//
// Its metrics are text: the line height, then one line for each of the codes 32 to 126,
//   <code> <x> <y> <width> <height> <offset x> <offset y> <advance>
// in whole pixels, the offset leading from the pen (at the top of the line) to the glyph's cell.
#pragma once

#include <array>
#include <istream>
#include <string_view>

#include "kit/graphics/texture.h"

namespace kit {

class SpriteFont {
 public:
  struct Glyph {
    Rectangle Source;
    Point Offset;
    int Advance = 0;
  };

  // Throws std::invalid_argument if the metrics are damaged.
  SpriteFont(const Texture2D& texture, std::istream& metrics);

  const Texture2D& Texture() const { return texture_; }
  int LineHeight() const { return lineHeight_; }

  // A character that the font lacks shows as a question mark.
  const Glyph& GlyphOf(char character) const;

  // '\n' starts a new line. An empty text has no size.
  Vector2 MeasureString(std::string_view text) const;

 private:
  static constexpr int FirstCode = ' ';
  static constexpr int LastCode = '~';

  const Texture2D& texture_;
  int lineHeight_ = 0;
  std::array<Glyph, LastCode - FirstCode + 1> glyphs_;
};

}  // namespace kit
