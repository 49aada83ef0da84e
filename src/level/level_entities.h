// Everything that lives in a level besides the player: one list for each kind, in reading order.
#pragma once

#include <vector>

#include "enemies/charger.h"
#include "enemies/homing_chaser.h"
#include "enemies/shooter.h"
#include "enemies/spinning_patroller.h"
#include "enemies/tracking_turret.h"
#include "enemies/wall_crawler.h"
#include "hazards/collectible.h"
#include "hazards/decoration_tile.h"
#include "hazards/hanging_chain.h"
#include "hazards/laser_emitter.h"
#include "hazards/launch_pad.h"
#include "hazards/moving_block.h"
#include "hazards/orbit_hazard.h"
#include "hazards/spikes.h"
#include "hazards/spinning_hazard.h"
#include "hazards/timed_trap.h"
#include "player/carriers.h"

namespace tarn {

// Visits every entity of each list, one list after another.
template <typename Visit, typename... Lists>
void ForEachIn(Visit visit, Lists&... lists) {
  // Generic, because each list holds another type. The entity is passed by reference, so a visitor
  // may change it, but it must not add to or remove from the list being walked.
  const auto walk = [&](auto& list) {
    for (auto& entity : list) visit(entity);
  };
  (walk(lists), ...);
}

// The platforms and conveyors that the drawing code reads from here come from Carriers. The lists
// hold their entities by value, so adding one may move the others and leave pointers to them
// dangling.
struct LevelEntities : Carriers {
  // Drawn in two parts: the base with the back wall, the overlay with the foreground.
  std::vector<DecorationTile> DecorationTiles;
  std::vector<ShortHangingChain> ShortChainHazards;
  std::vector<HangingChain> ChainHazards;
  std::vector<TrackingTurret> TrackingTurrets;

  std::vector<Collectible> Collectibles;
  std::vector<LaunchPad> LaunchPads;
  // The same type as in the list above, so the compiler cannot tell when a pad is put into the
  // wrong one.
  std::vector<LaunchPad> HighLaunchPads;
  std::vector<TurnMarker> TurnMarkers;

  std::vector<DeadlyStrip> DeadlyStrips;
  std::vector<DeadlyBlock> DeadlyBlocks;
  std::vector<TimedTrap> LeadingTraps;
  std::vector<AlternateTimedTrap> TrailingTraps;
  std::vector<TimedTrapInset> LeadingInsetTraps;
  std::vector<AlternateTimedTrapInset> TrailingInsetTraps;
  std::vector<LaserEmitter> LaserEmitters;
  std::vector<SpinningHazard> SpinningHazards;
  std::vector<RollingHazard> RollingHazards;
  std::vector<SmallOrbitHazard> SmallOrbitHazards;
  std::vector<LargeOrbitHazard> LargeOrbitHazards;
  std::vector<MovingBlock> MovingBlocks;
  std::vector<MirroredMovingBlock> MirroredMovingBlocks;
  // The level layers leave these out. LevelRenderer draws them after the shade, and only in
  // RisingFloorLevel.
  std::vector<LargeMovingBlock> LargeMovingBlocks;

  std::vector<SmallCharger> SmallChargers;
  std::vector<MediumCharger> MediumChargers;
  std::vector<LargeCharger> LargeChargers;
  std::vector<SpinningPatroller> SpinningPatrollers;
  std::vector<WallCrawler> WallCrawlers;
  std::vector<HomingChaser> HomingChasers;
  std::vector<ShooterEnemyLeft> LeftShooters;
  std::vector<ShooterEnemyRight> RightShooters;
  std::vector<ShooterEnemyUp> UpShooters;
  std::vector<ShooterEnemyDown> DownShooters;
  std::vector<AimingShooter> AimingShooters;

  // The foreground draws its traps through this, so a new list of traps has to be added here to be
  // seen.
  template <typename Visit>
  void ForEachTrap(Visit visit) {
    ForEachIn(visit, LeadingTraps, TrailingTraps, LeadingInsetTraps, TrailingInsetTraps);
  }

  template <typename Visit>
  void ForEachShooter(Visit visit) {
    // When this is used for drawing, a later list covers an earlier one, so the order matters
    // where shooters overlap.
    ForEachIn(visit, LeftShooters, UpShooters, DownShooters, RightShooters, AimingShooters);
  }

  template <typename Visit>
  void ForEachMovingBlock(Visit visit) {
    ForEachIn(visit, MovingBlocks, MirroredMovingBlocks, LargeMovingBlocks);
  }

  // Those that have a KillCount.
  template <typename Visit>
  void ForEachMarkedKiller(Visit visit) {
    // The visitor is copied for this call and again for the next. One that counts in a member of
    // its own would start afresh with the moving blocks, so results belong in variables captured
    // by reference.
    ForEachIn(visit, DeadlyBlocks, SmallChargers, MediumChargers, LargeChargers, WallCrawlers,
              SpinningPatrollers, LargeOrbitHazards, SmallOrbitHazards, SpinningHazards,
              RollingHazards);
    ForEachMovingBlock(visit);
  }
};

}  // namespace tarn
