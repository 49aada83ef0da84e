// Spikes on the ceiling and on the floor of a cell.
#pragma once

#include "shell/prelude.h"

namespace tarn {

// Kills in the upper half of its cell.
class DeadlyBlock {
 public:
  explicit DeadlyBlock(Vector2 bottomCentre);

  int KillCount = 0;  // 0 or 1

  Vector2 Position() const { return position_; }  // top left
  Rectangle BoundingRectangle() const;

  void Draw(const GameTime& time, SpriteBatch& batch) const;

 private:
  Vector2 position_;
};

// Lies on the floor of its cell.
class DeadlyStrip {
 public:
  explicit DeadlyStrip(Vector2 bottomCentre);

  Vector2 Position() const { return position_; }  // top left
  Rectangle BoundingRectangle() const;

  void Draw(const GameTime& time, SpriteBatch& batch) const;

 private:
  Vector2 position_;
};

}  // namespace tarn
