// How each kind of killer meets the player: the contact test, and the death that follows.
#pragma once

#include "kit/core/random.h"
#include "level/level_entities.h"

namespace tarn {

class Level;

// Each rule advances the entities of its lists and tests them against the player. Level::Update
// says when each runs.
class KillRules {
 public:
  explicit KillRules(Level& level);

  void UpdateChargers(const GameTime& time);
  void UpdateTraps(const GameTime& time);
  void UpdateLaserEmitters(const GameTime& time);
  void UpdateSaws(const GameTime& time);
  void UpdateMovingBlocks(const GameTime& time);
  void UpdateMirroredMovingBlocks(const GameTime& time);
  void UpdateLargeMovingBlocks(const GameTime& time);
  void UpdateHomingChasers(const GameTime& time);
  void UpdateCrawlers(const GameTime& time);
  void UpdateDeadlyStrips();
  void UpdateDeadlyBlocks();
  void UpdateShooters(const GameTime& time);
  void KillFallenPlayer();

 private:
  // False once the player has been killed, so that only the first contact counts.
  bool Touches(const Rectangle& shape) const;
  bool Touches(const HitCircle& shape) const;

  Rectangle PlayerBox() const;
  Vector2 PlayerVelocity() const;  // simulation units
  DeathKind AnyOf(std::initializer_list<DeathKind> kinds);

  // Throws the ragdoll's parts away from a point given in px.
  void Scatter(Vector2 point, float radius, float strength);

  // Returns the first blade that touches the player, or null.
  template <typename Blades>
  typename Blades::value_type* UpdateUntilCut(Blades& blades, const GameTime& time);

  template <typename Saws>
  void CutWithFirstTouching(Saws& saws, const GameTime& time);
  template <typename Orbits>
  void FlingWithFirstTouching(Orbits& orbits, const GameTime& time);
  template <typename Columns>
  void AdvanceColumns(Columns& columns, const GameTime& time, float push, physics::Body* edge);
  template <typename Crawlers>
  void TripWithFirstTouching(Crawlers& crawlers, const GameTime& time);

  void Crush(ChargerEnemy& charger, const GameTime& time, int mostKills);
  void Grind(MovingBlock& block, float push, int contactY);

  Level& level_;
  LevelEntities& entities_;
  Random random_;
};

}  // namespace tarn
