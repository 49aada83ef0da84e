/*
 * Moves particles out of the solids they overlap and changes their speed to match. For each active
 * particle the pass first tries the moving blocks, then the tiles under its bounds. The axis with
 * the smaller overlap decides whether a hit counts as a floor or ceiling, or as a wall.
 */
#include "level/push_out.h"

#include <algorithm>
#include <cstdlib>

#include "shell/geometry/rectangle_math.h"
#include "stage/cells.h"

namespace tarn {
namespace {

constexpr float BounceDivisor = 1.5f;
constexpr float MaxFallSpeed = 350;  // px/s

// Both pushes end one pixel further along the particle's way than the depth says. Sideways that is
// after the bounce, and leaves a gap; on a floor it keeps the particle in touch.
void PushSideways(ParticleRecord& particle, float depth) {
  const Point from = Truncate(particle.Position);
  // Read before the bounce turns the speed round: moving left at x = 100.7 with a depth of 3, the
  // particle ends at 100 + 3 + 1 = 104.
  const int extra = particle.Velocity.x < 0 ? 1 : -1;
  particle.Position = Vector2(from.X + Truncate(depth) + extra, from.Y);
}

void PushVertically(ParticleRecord& particle, float depth) {
  const Point from = Truncate(particle.Position);
  // Falling at y = 200 with a depth of -4, the particle ends at 197, one pixel short of clear, and
  // so meets the floor again next time.
  const int extra = particle.Velocity.y < 0 ? -1 : 1;
  particle.Position = Vector2(from.X, from.Y + Truncate(depth) + extra);
}

void PushOutOfBlock(ParticleRecord& particle, Rectangle block) {
  if (!block.Intersects(particle.Bounds)) return;
  const Vector2 depth = RectangleMath::OverlapDepth(particle.Bounds, block);
  // A zero depth would otherwise count as a wall, as 0 is not less than 0, and turn the particle
  // round.
  if (depth == Vector2(0)) return;

  const Vector2 speed = Truncate(particle.Velocity).ToVector();
  if (std::abs(Truncate(depth.y)) < std::abs(Truncate(depth.x))) {
    PushVertically(particle, depth.y);
    // Unlike the ground, a block lets the particle slide on, at 60 px/s out of 90, and does not
    // set Resting.
    particle.Velocity = {speed.x / BounceDivisor, 0};
  } else {
    PushSideways(particle, depth.x);
    particle.Velocity = {-speed.x / BounceDivisor, speed.y};
  }
}

void PushOutOfGround(ParticleRecord& particle, Rectangle ground) {
  if (!ground.Intersects(particle.Bounds)) return;
  const Vector2 depth = RectangleMath::OverlapDepth(particle.Bounds, ground);
  if (depth == Vector2(0)) return;

  if (std::abs(depth.y) < std::abs(depth.x)) {
    StopOnFloorOrCeiling(particle, depth.y);
  } else {
    BounceOffWall(particle, depth.x);
  }
}

void PushOutOfCell(ParticleRecord& particle, const Stage& stage, int column, int row) {
  const TileKind kind = stage.GetTileKind(column, row);
  if (kind == TileKind::Open || kind == TileKind::Marker) return;
  if (!IsSlope(kind)) return PushOutOfGround(particle, Stage::GetTileBounds(column, row));
  for (const Rectangle& step : stage.Grid.At(column, row).StepRectangles) {
    PushOutOfGround(particle, step);
  }
}

void PushOut(ParticleRecord& particle, const Stage& stage, LevelEntities& entities) {
  // A particle that has gained speed since it stopped must land again to count as resting.
  if (particle.Velocity != Vector2(0)) particle.Resting = false;

  entities.ForEachMovingBlock(
      [&](const auto& block) { PushOutOfBlock(particle, block.SolidRect()); });

  const Rectangle cells = CellsUnder(particle.Bounds);
  for (int row = cells.Top(); row < cells.Bottom(); ++row) {
    for (int column = cells.Left(); column < cells.Right(); ++column) {
      PushOutOfCell(particle, stage, column, row);
    }
    LimitFallSpeed(particle);
  }
}

}  // namespace

void PushOutOfSolids(ParticleEffect& effect, const Stage& stage, LevelEntities& entities) {
  ForEachCollidingParticle(effect,
                           [&](ParticleRecord& particle) { PushOut(particle, stage, entities); });
}

void BounceOffWall(ParticleRecord& particle, float depth) {
  PushSideways(particle, depth);
  particle.Velocity.x = -particle.Velocity.x / BounceDivisor;
}

void StopOnFloorOrCeiling(ParticleRecord& particle, float depth) {
  PushVertically(particle, depth);
  // Tested before the speed is cleared: moving up means a ceiling, and a particle stopped there is
  // not at rest.
  if (particle.Velocity.y >= 0) particle.Resting = true;
  particle.Velocity = {};
}

void LimitFallSpeed(ParticleRecord& particle) {
  particle.Velocity.y = std::min(particle.Velocity.y, MaxFallSpeed);
}

}  // namespace tarn
