// The colours, boxes and lettering of everything that the desktop draws over a game.
#pragma once

#include <string>
#include <vector>

#include "desktop/prelude.h"
#include "kit/content/content_manager.h"
#include "kit/graphics/sprite_batch.h"

namespace desktop {

namespace palette {
inline constexpr Color Steel{20, 31, 46, 255};
inline constexpr Color DeepSteel{13, 21, 33, 255};
inline constexpr Color RaisedSteel{31, 47, 68, 255};
inline constexpr Color Edge{62, 88, 118, 255};
inline constexpr Color Pale{226, 235, 243, 255};
inline constexpr Color Muted{139, 160, 182, 255};
inline constexpr Color Amber{255, 181, 62, 255};
}  // namespace palette

// Names in the game's content.
struct OverlayArt {
  std::string TextFont;
  std::string HeadingFont;
  std::string WhitePixel;
};

enum class Align { Left, Centre, Right };

struct Lettering {
  int LineHeight = 0;  // px
  Color Tint = palette::Pale;
  Align Alignment = Align::Left;
  bool IsHeading = false;
};

class Painter {
 public:
  // Throws ContentError.
  Painter(GraphicsDevice& graphics, ContentManager& content, const OverlayArt& art);

  Rectangle Screen() const { return graphics_.Viewport(); }

  // Whatever is drawn between the two is faded and shifted as one.
  void Begin(float opacity = 1, Vector2 offset = {});
  void End() { batch_.End(); }

  void Fill(Rectangle area, Color color);
  void Outline(Rectangle area, int thickness, Color color);
  void Diamond(Vector2 centre, float side, Color color);

  // A raised surface with its shadow and edge.
  void Plate(Rectangle area);

  // One line, centred in the area's height and shrunk if it is too wide.
  void Text(std::string_view text, Rectangle area, const Lettering& lettering);

  // Breaks a text into lines between its words, and at its own line ends.
  std::vector<std::string> Wrap(const std::string& text, int width,
                                const Lettering& lettering) const;

 private:
  const SpriteFont& FontOf(const Lettering& lettering) const;
  float ScaleOf(const Lettering& lettering) const;
  float WidthOf(std::string_view text, const Lettering& lettering) const;

  GraphicsDevice& graphics_;
  SpriteBatch batch_;
  const SpriteFont& textFont_;
  const SpriteFont& headingFont_;
  const Texture2D& white_;
  float opacity_ = 1;
};

}  // namespace desktop
