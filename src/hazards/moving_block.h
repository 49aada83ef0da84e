// Walls with a saw in front that spin up, set off after four seconds, and never stop.
#pragma once

#include "hazards/blade.h"

namespace tarn {

struct MovingBlockDesign;

// Advances to the right.
class MovingBlock : public Blade {
 public:
  explicit MovingBlock(Vector2 centre);

  int Direction;       // +1 right or down, -1 left or up
  Vector2 Velocity{};  // px per update, of the last move

  // Stops blood and the ragdoll, but not the living player.
  Rectangle SolidRect() const;

  // Each runs once a frame, in either order.
  void Update(const GameTime& time);
  void UpdateRotation(const GameTime& time);

  void Draw(const GameTime& time, SpriteBatch& batch) const;

 protected:
  MovingBlock(Vector2 centre, const MovingBlockDesign& design);

 private:
  const MovingBlockDesign* design_;
  TimeSpan startTimer_ = 3s;
  TimeSpan moveDelay_ = 1s;
};

// Advances to the left.
struct MirroredMovingBlock : MovingBlock {
  explicit MirroredMovingBlock(Vector2 centre);
};

// Rises.
struct LargeMovingBlock : MovingBlock {
  explicit LargeMovingBlock(Vector2 centre);
};

}  // namespace tarn
