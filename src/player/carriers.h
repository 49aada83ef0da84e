// Everything in a level that the player can ride.
#pragma once

#include <vector>

#include "hazards/conveyor_block.h"
#include "hazards/falling_platform.h"
#include "hazards/moving_platform.h"
#include "hazards/physics_platform.h"

namespace tarn {

// The level fills and updates these lists; the player's collision pass marks what it stands on.
struct Carriers {
  std::vector<FastMovingPlatform> FastMovingPlatforms;
  std::vector<MovingPlatform> MovingPlatforms;
  std::vector<PhysicsPlatform> PhysicsPlatforms;
  std::vector<PhysicsFallingPlatform> PhysicsFallingPlatforms;
  std::vector<FallingPlatform> FallingPlatforms;

  std::vector<ConveyorBlockLeft> ConveyorBlocksA, ConveyorBlocksB, ConveyorBlocksC;
  std::vector<ConveyorBlockRight> ReverseConveyorBlocksA, ReverseConveyorBlocksB,
      ReverseConveyorBlocksC;
};

}  // namespace tarn
