// The parts of the screen that a pass touches, so that it need not cover the rest.
#pragma once

#include <array>

#include "shell/main_game.h"

namespace tarn {

class ScreenPatches {
 public:
  // Those that a square of that half width around the point overlaps.
  void MarkAround(Vector2 point, float reach);

  // Those that the ring between the two radii overlaps.
  void MarkRing(Vector2 centre, float innerRadius, float outerRadius);

  bool IsEmpty() const { return marks_ == decltype(marks_){}; }

  // Draws the marked parts of a picture of the whole screen where they lie.
  void Draw(SpriteBatch& batch, const Texture2D& picture) const;

 private:
  static constexpr int Size = 64;  // px
  static constexpr int Columns = MainGame::ScreenBounds.Width / Size;
  static constexpr int Rows = MainGame::ScreenBounds.Height / Size;

  std::array<std::array<bool, Columns>, Rows> marks_{};
};

}  // namespace tarn
