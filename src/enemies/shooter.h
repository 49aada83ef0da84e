// The shooters: four that fire one way and one that aims. Their bodies are harmless and their shots
// kill from within Update. Draw includes the shots and the bursts.
#pragma once

#include "enemies/gun.h"

namespace tarn {

struct ShooterDesign;

enum class FireDirection { Down, Left, Right, Up };

class ShooterEnemy {
 public:
  // The position is the bottom centre of its cell.
  ShooterEnemy(Stage& stage, Vector2 position, FireDirection direction);

  Vector2 Position() const { return position_; }
  Rectangle BoundingRectangle() const;
  const Gun& GetGun() const { return gun_; }

  void Update(const GameTime& time);
  void UpdateParticles(const GameTime& time) { gun_.UpdateParticles(time); }
  void Draw(const GameTime& time, SpriteBatch& batch) const;

 private:
  const ShooterDesign& design_;
  const Texture2D& idleTexture_;
  const Texture2D& firingTexture_;
  Vector2 position_;
  Gun gun_;
};

template <FireDirection Facing>
class FixedShooter : public ShooterEnemy {
 public:
  FixedShooter(Stage& stage, Vector2 position) : ShooterEnemy(stage, position, Facing) {}
};

using ShooterEnemyDown = FixedShooter<FireDirection::Down>;
using ShooterEnemyLeft = FixedShooter<FireDirection::Left>;
using ShooterEnemyRight = FixedShooter<FireDirection::Right>;
using ShooterEnemyUp = FixedShooter<FireDirection::Up>;

class AimingShooter {
 public:
  // The position is the pivot, at the centre of its cell.
  AimingShooter(Stage& stage, Vector2 position);

  Vector2 Position() const { return position_; }
  Rectangle BoundingRectangle() const;
  const Gun& GetGun() const { return gun_; }
  float BodyAngle() const { return bodyAngle_; }
  float GunAngle() const { return gunAngle_; }

  void Update(const GameTime& time);
  void UpdateParticles(const GameTime& time) { gun_.UpdateParticles(time); }
  void Draw(const GameTime& time, SpriteBatch& batch) const;

 private:
  void Aim();
  void Fire();

  const Stage& stage_;
  const Texture2D& gunTexture_;
  const Texture2D& gunFiringTexture_;
  const Texture2D& bodyTexture_;
  Vector2 position_;
  Gun gun_;
  float bodyAngle_ = HalfPi;
  float gunAngle_ = HalfPi;
  float startDelay_;       // s for which it only aims
  Vector2 shotHeading_{};  // of the latest shot
};

}  // namespace tarn
