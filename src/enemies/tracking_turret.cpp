/*
 * Turns a barrel toward the watched point by a limited step per update, whatever the elapsed time,
 * and draws it over a base that stays still.
 */
#include "enemies/tracking_turret.h"

#include "shell/art/enemy_art.h"
#include "shell/asset_loader.h"
#include "stage/aiming.h"
#include "stage/sprites.h"

namespace tarn {

TrackingTurret::TrackingTurret(Stage& stage, Vector2 position, int skin)
    : stage_(stage), position_(position), skin_(skin) {}

void TrackingTurret::Update(const GameTime&) {
  // Starting from the last angle makes the barrel swing round, not snap.
  barrelAngle_ =
      TurnAngleToward(position_, WatchedPoint(stage_.GetPlayerView()), barrelAngle_, AimTurnSpeed);
}

void TrackingTurret::Draw(const GameTime&, SpriteBatch& batch) const {
  const Texture2D& sheet = AssetLoader::HazardSheet;
  DrawVariant(batch, sheet, EnemyArt::TurretBases, skin_, position_);
  DrawCentred(batch, sheet, EnemyArt::TurretBarrel, position_, barrelAngle_);
}

}  // namespace tarn
