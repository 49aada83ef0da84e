// A frame of a headless game, read back as a list of pictures and a run of text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/headless/null_graphics_device.h"
#include "shell/prelude.h"

namespace tarn {

struct DrawnQuad {
  DrawState State;
  SpriteQuad Quad;

  Vector2 TopLeft() const { return Quad.Corners[0].Position; }
  Vector2 BottomRight() const { return Quad.Corners[3].Position; }
};

// What the function draws, in that order. Whoever listens to the device already still hears it.
std::vector<DrawnQuad> QuadsDrawn(NullGraphicsDevice& graphics, const std::function<void()>& draw);

// What the function draws into an open batch.
std::vector<SpriteQuad> QuadsBatched(const std::function<void(SpriteBatch&)>& drawInto);

// The part of its texture that a quad shows, however it is flipped.
Rectangle SourceOf(const Texture2D& texture, const SpriteQuad& quad);

struct DrawnFrame {
  struct Sprite {
    const Texture2D* Texture;
    Rectangle Bounds;  // from its top left corner to its bottom right
    Color Tint;
  };

  // Records what the function draws.
  DrawnFrame(NullGraphicsDevice& graphics, const std::function<void()>& draw);

  std::vector<Sprite> Sprites;
  std::string Text;  // all that was written, without spaces

  std::vector<Rectangle> PlacesOf(const Texture2D& texture) const;
  bool Shows(const Texture2D& texture) const { return !PlacesOf(texture).empty(); }

  // Where the picture is drawn, which must be at exactly one place.
  Rectangle PlaceOf(const Texture2D& texture) const;
};

}  // namespace tarn
