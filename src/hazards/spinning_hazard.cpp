/*
 * Spins saw blades, and moves the rolling kind up and down its column between tiles that end a
 * patrol. The rolling update calls the spinning one first, so the blade goes on turning even in
 * the update that reverses it.
 */
#include "hazards/spinning_hazard.h"

#include "shell/asset_loader.h"
#include "stage/placement.h"
#include "stage/sprites.h"

namespace tarn {
namespace {

constexpr float SpinRate = -1;       // radians per millisecond: a blur
constexpr float RollingSpeed = 120;  // px/s

}  // namespace

void SpinningHazard::Update(const GameTime& time) { Turn(SpinRate * time.ElapsedMilliseconds()); }

void SpinningHazard::Draw(const GameTime&, SpriteBatch& batch) const {
  DrawBlade(batch, position_);
  DrawCentred(batch, AssetLoader::HazardSheet, HazardArt::Hub, position_);
}

void RollingHazard::Update(const GameTime& time) {
  SpinningHazard::Update(time);

  const int reach = HazardArt::SmallBlades[0].Height / 2;
  // Probes the tile under the blade's leading edge, half a blade from its centre in the direction
  // of travel.
  if (EndsPatrol(TileKindAt(*stage_, position_ + Vector2(0, reach * Direction)))) {
    Direction = -Direction;
    return;
  }
  Velocity = {0, Direction * RollingSpeed * time.ElapsedSeconds()};
  position_ += Velocity;
}

}  // namespace tarn
