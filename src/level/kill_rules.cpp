/*
 * Advances the level's killers and turns a contact into a death. Most rules update an entity, ask
 * Touches whether it meets the player's box, and pass a velocity and a DeathKind to
 * Level::KillPlayer; some then blast the ragdoll with Scatter or raise the killer's KillCount.
 * Touches fails once the player is killed, so a rule may go on running around the body. A rule
 * that earns a flag does so before KillPlayer, because that is where earned flags are saved.
 */
#include "level/kill_rules.h"

#include <algorithm>
#include <array>
#include <string>

#include "kit/core/log.h"
#include "level/level.h"
#include "level/staging.h"
#include "shell/audio/audio_manager.h"
#include "shell/data/game_data.h"

namespace tarn {
namespace {

using enum DeathKind;

// KillCount stops here, unless the caller of MarkKill sets a lower limit, as for small chargers
// and deadly blocks.
constexpr int MostKillsShown = 2;

// The push of an advancing wall or a laser: wide and soft, in simulation units.
constexpr float BlastRadius = 1.35f;
constexpr float BlastStrength = 0.001f;

// Of the way that an orbiting blade came in its last update. That is in px, and is taken as it
// stands for a speed in simulation units.
constexpr float OrbitThrow = 1.25f;

// Keeps the head from rolling out of the spikes.
constexpr float ImpaledHeadDamping = 5;

void MarkKill(int& killCount, int most = MostKillsShown) {
  if (killCount < most) ++killCount;
}

void MarkCut(Blade& blade) {
  AudioManager::PlaySound(BladeSound);
  MarkKill(blade.KillCount);
}

// Those after the first that kills miss this update.
template <typename List, typename Kills>
typename List::value_type* UpdateUntil(List& list, const GameTime& time, Kills kills) {
  // The result points into the list, so the list must not change while the caller uses it. With a
  // dead player the tests passed in here all fail, and the whole list is updated.
  for (auto& entity : list) {
    entity.Update(time);
    if (kills(entity)) return &entity;
  }
  return nullptr;
}

}  // namespace

KillRules::KillRules(Level& level) : level_(level), entities_(level.Entities) {}

void KillRules::UpdateChargers(const GameTime& time) {
  for (ChargerEnemy& charger : entities_.SmallChargers) Crush(charger, time, 1);
  ForEachIn([&](ChargerEnemy& charger) { Crush(charger, time, MostKillsShown); },
            entities_.LargeChargers, entities_.MediumChargers);
}

// Each charger is updated and tested on its own, so one that kills does not hold up the others.
// The blast starts 2 px left of the middle of the player's box, which pushes a part lying in the
// very middle to the right.
void KillRules::Crush(ChargerEnemy& charger, const GameTime& time, int mostKills) {
  charger.Update(time);
  if (!Touches(charger.ContactRectangle())) return;
  level_.Earn(GameData::ChargerTouched);
  level_.KillPlayer({}, Impact);
  Scatter(PlayerBox().Center().ToVector() - Vector2(2, 0), 0.25f, 0.00135f);
  MarkKill(charger.KillCount, mostKills);
}

void KillRules::UpdateTraps(const GameTime& time) {
  entities_.ForEachTrap([&](TimedTrap& trap) {
    trap.Update(time);
    // A trap can touch the player without harm while it is not active.
    if (trap.IsActive() && Touches(trap.BoundingRectangle())) level_.KillPlayer({}, Whole);
  });
}

void KillRules::UpdateLaserEmitters(const GameTime& time) {
  // The laser finds its own hit, so the check for a killed player that Touches makes elsewhere has
  // to be made here.
  const auto kills = [&](const LaserEmitter& laser) {
    return laser.PlayerHit() && !level_.GetPlayer().IsKilled();
  };
  if (UpdateUntil(entities_.LaserEmitters, time, kills) == nullptr) return;

  level_.Earn(GameData::LaserTouched);
  // The comparison is exact: only a player at a complete standstill is blown apart on the spot.
  // The slightest motion leads to a cut that carries the player's velocity on.
  if (level_.GetPlayer().Velocity == Vector2(0)) {
    level_.CrawlerKill = true;
    level_.KillPlayer({}, Impact);
    Scatter(PlayerBox().Center().ToVector(), BlastRadius, BlastStrength);
  } else {
    const int cut = random_.Next(3);
    Log(LogLevel::Debug, std::to_string(cut));
    level_.KillPlayer(PlayerVelocity(), std::array{Cut1, Cut2, Cut3}[cut]);
  }
}

void KillRules::UpdateSaws(const GameTime& time) {
  CutWithFirstTouching(entities_.SpinningHazards, time);
  FlingWithFirstTouching(entities_.SmallOrbitHazards, time);
  FlingWithFirstTouching(entities_.LargeOrbitHazards, time);
  CutWithFirstTouching(entities_.RollingHazards, time);
}

template <typename Saws>
void KillRules::CutWithFirstTouching(Saws& saws, const GameTime& time) {
  if (Blade* saw = UpdateUntilCut(saws, time)) {
    level_.KillPlayer(PlayerVelocity(), AnyOf({Cut1, Cut2, Cut3, Cut5}));
    MarkCut(*saw);
  }
}

template <typename Orbits>
void KillRules::FlingWithFirstTouching(Orbits& orbits, const GameTime& time) {
  if (OrbitHazard* saw = UpdateUntilCut(orbits, time)) {
    // The ragdoll leaves with the blade's motion and not the player's own. A blade that went from
    // (100, 200) to (104, 200) throws it at (5, 0).
    level_.KillPlayer((saw->Center() - saw->PreviousCenter()) * OrbitThrow,
                      AnyOf({Cut1, Cut2, Cut3, Block4, Cut5}));
    MarkCut(*saw);
  }
}

template <typename Blades>
typename Blades::value_type* KillRules::UpdateUntilCut(Blades& blades, const GameTime& time) {
  return UpdateUntil(blades, time,
                     [&](const Blade& blade) { return Touches(blade.GetHitCircle()); });
}

void KillRules::UpdateMovingBlocks(const GameTime& time) {
  // The columns push to the right with 2 and the mirrored ones to the left with -2. Each side
  // moves its own edge body.
  AdvanceColumns(entities_.MovingBlocks, time, 2, level_.EdgeBodyB);
}

void KillRules::UpdateMirroredMovingBlocks(const GameTime& time) {
  AdvanceColumns(entities_.MirroredMovingBlocks, time, -2, level_.EdgeBodyA);
}

template <typename Columns>
void KillRules::AdvanceColumns(Columns& columns, const GameTime& time, float push,
                               physics::Body* edge) {
  if (MovingBlock* column = UpdateUntilCut(columns, time)) {
    Grind(*column, push, PlayerBox().Center().Y + 10);
  }
  // Only the first column leads the edge, and the list may be empty. With that column's X at 500
  // the edge goes to (532, 696) px. This relies on ClosingWallsLevel having an edge area for the
  // side passed in.
  if (level_.LevelIndex == ClosingWallsLevel && !columns.empty()) {
    edge->SetPosition(ToSimulation(Vector2(columns.front().SolidRect().X + 32, 696)));
  }
}

void KillRules::UpdateLargeMovingBlocks(const GameTime& time) {
  auto& slabs = entities_.LargeMovingBlocks;
  // A slab gives no sideways push, and the blast comes from the bottom of the player's box instead
  // of near its middle.
  if (MovingBlock* slab = UpdateUntilCut(slabs, time)) Grind(*slab, 0, PlayerBox().Bottom());
  // The edge follows the first slab down or up: a slab at Y 600 puts it at (640, 628) px.
  if (level_.EdgeBodyB != nullptr && !slabs.empty()) {
    level_.EdgeBodyB->SetPosition(ToSimulation(Vector2(640, slabs.front().SolidRect().Y + 28)));
  }
}

void KillRules::Grind(MovingBlock& block, float push, int contactY) {
  level_.KillPlayer({push, 0}, Impact);
  // The blast takes its x from the block and its y from the contact, so the parts fly away from
  // the block. It comes after KillPlayer and so acts on the ragdoll as the kill left it.
  Scatter(Vector2(block.Position().x, contactY), BlastRadius, BlastStrength);
  MarkCut(block);
}

void KillRules::UpdateHomingChasers(const GameTime& time) {
  for (HomingChaser& chaser : entities_.HomingChasers) {
    chaser.Update(time);
    if (Touches(chaser.ContactCircle())) level_.KillPlayer({}, Whole);
  }
}

void KillRules::UpdateCrawlers(const GameTime& time) {
  TripWithFirstTouching(entities_.WallCrawlers, time);
  TripWithFirstTouching(entities_.SpinningPatrollers, time);
}

template <typename Crawlers>
void KillRules::TripWithFirstTouching(Crawlers& crawlers, const GameTime& time) {
  // A crawler that is not active is still updated but cannot kill.
  auto* killer = UpdateUntil(crawlers, time, [&](const auto& crawler) {
    return crawler.IsActive && Touches(crawler.BoundingRectangle());
  });
  if (killer == nullptr) return;
  // Set ahead of KillPlayer, as for a laser that hits a standing player, so that it already holds
  // while the kill is carried out.
  level_.CrawlerKill = true;
  level_.KillPlayer({}, AnyOf({Whole, Cut2, Cut3}));
  Scatter(killer->BoundingRectangle().Center().ToVector(), 0.6f, 0.003f);
  MarkKill(killer->KillCount);
}

void KillRules::UpdateDeadlyStrips() {
  const auto touches = [&](const DeadlyStrip& strip) { return Touches(strip.BoundingRectangle()); };
  // Strips are not updated, only tested, and the search ends at the first one touched.
  if (std::ranges::none_of(entities_.DeadlyStrips, touches)) return;
  level_.Earn(GameData::DeadlyStripTouched);
  level_.GetPlayer().RagdollBody(RagdollPart::Head).SetLinearDamping(ImpaledHeadDamping);
  level_.KillPlayer(PlayerVelocity(), Whole);
}

void KillRules::UpdateDeadlyBlocks() {
  bool isTouched = false;
  // The kill waits until the loop is done. Killing inside it would make Touches fail for the
  // remaining blocks, and a player across two blocks would mark only one.
  for (DeadlyBlock& block : entities_.DeadlyBlocks) {
    if (!Touches(block.BoundingRectangle())) continue;
    MarkKill(block.KillCount, 1);
    isTouched = true;
  }
  if (!isTouched) return;
  // The fall is dropped and only the sideways speed is kept. Without any, the death is always
  // Block6.
  const float speed = PlayerVelocity().x;
  level_.KillPlayer({speed, 0}, speed != 0 ? AnyOf({Block4, Block6}) : Block6);
}

void KillRules::UpdateShooters(const GameTime& time) {
  entities_.ForEachShooter([&](auto& shooter) {
    shooter.Update(time);
    shooter.UpdateParticles(time);
  });
}

void KillRules::KillFallenPlayer() {
  // Runs last among the rules in Level::UpdateSurroundings, and does nothing if an earlier one has
  // killed the player.
  if (level_.IsBelowLevel(PlayerBox())) level_.KillPlayer({}, Whole);
}

bool KillRules::Touches(const Rectangle& shape) const {
  return !level_.GetPlayer().IsKilled() && shape.Intersects(PlayerBox());
}

bool KillRules::Touches(const HitCircle& shape) const {
  return !level_.GetPlayer().IsKilled() && shape.Intersects(PlayerBox());
}

Rectangle KillRules::PlayerBox() const { return level_.GetPlayer().BoundingRectangle(); }

Vector2 KillRules::PlayerVelocity() const { return ToSimulation(level_.GetPlayer().Velocity); }

// The list must not be empty, since one of its elements is always read.
DeathKind KillRules::AnyOf(std::initializer_list<DeathKind> kinds) {
  return kinds.begin()[random_.Next(static_cast<int>(kinds.size()))];
}

// Only the point is converted from px; radius and strength are already in simulation units. The
// category keeps the blast from moving anything but ragdoll parts.
void KillRules::Scatter(Vector2 point, float radius, float strength) {
  level_.World.Explode(ToSimulation(point), radius, strength, CollisionCategory::RagdollPart);
}

}  // namespace tarn
