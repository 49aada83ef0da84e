/*
 * A shooter's update advances its gun's timer, fires when a shot is due and then moves the shots
 * in flight, while the Gun member holds the shots, particles and firing state. The fixed shooters
 * read all that differs between directions from one table row, and the aiming one works out its
 * heading afresh for each shot. Both draw shots first, then themselves, then bursts, so a shot
 * comes out from behind the picture and a burst covers it.
 */
#include "enemies/shooter.h"

#include "kit/content/content_manager.h"
#include "shell/art/enemy_art.h"
#include "stage/aiming.h"
#include "stage/placement.h"
#include "stage/sprites.h"

namespace tarn {

// Outside the unnamed namespace because the header forward-declares it for ShooterEnemy's
// reference member.
struct ShooterDesign {
  EnemyArt::ShooterPictures Pictures;
  Vector2 Heading;
  Vector2 Muzzle;  // px from the shooter's position
  Vector2 PlayerImpact;
  Vector2 WallImpact;
  // Only the down row replaces this, with 50 ms.
  TimeSpan ExplosionFrameTime = 100ms;
};

namespace {

// Where a burst can appear, from the top left of the shot.
constexpr Vector2 ShotCentre = EnemyArt::Shot.Bounds().Center().ToVector();
constexpr Vector2 ShotTop{ShotCentre.x, 0};
constexpr Vector2 ShotBottom{ShotCentre.x, EnemyArt::Shot.Height};
// One whole shot height beneath the shot's lower edge.
constexpr Vector2 BelowShot{ShotCentre.x, 2 * EnemyArt::Shot.Height};
// A burst centred here has its top edge level with the shot's.
constexpr Vector2 HangingFromShot{ShotCentre.x, EnemyArt::Explosion.Height / 2};

// By FireDirection.
constexpr std::array<ShooterDesign, 4> FixedDesigns{{
    {EnemyArt::DownShooter, {0, 1}, {0, -15}, BelowShot, ShotTop, 50ms},
    {EnemyArt::LeftShooter, {-1, 0}, {-2, -24}, ShotCentre, ShotCentre},
    {EnemyArt::RightShooter, {1, 0}, {2, -24}, HangingFromShot, ShotCentre},
    {EnemyArt::UpShooter, {0, -1}, {0, -35}, BelowShot, ShotBottom},
}};

constexpr GunDesign FixedGun(const ShooterDesign& design) {
  return {
      .FirstShot = 1.9f,
      .Period = 2,
      .PlayerImpact = design.PlayerImpact,
      .WallImpact = design.WallImpact,
      .ExplosionFrameTime = design.ExplosionFrameTime,
      .Muzzle = {.SmokeLifetime = 1, .SparkLifetime = 0.5f, .FlashBudget = 1},
  };
}

constexpr GunDesign AimedGun{
    .FirstShot = 0.05f,
    .Period = 1,
    .PlayerImpact = BelowShot,
    .WallImpact = ShotCentre,
    .ExplosionFrameTime = 100ms,
    .Muzzle = {.SmokeLifetime = 0.75f, .SparkLifetime = 0.4f, .FlashBudget = 2},
};

// How hard particles are pushed along the shot; an impact's are pushed back against it.
constexpr float FixedMuzzleDrift = 3;
// The sign does the reversing: a left shooter's heading of -1 times -100 gives +100, so debris
// flies right, away from the wall.
constexpr float FixedImpactDrift = -100;
constexpr float AimedMuzzleDrift = 4;
constexpr float AimedImpactDrift = -240;

constexpr float StartDelay = 3;         // s
// Not scaled by elapsed time: at 60 updates a second it comes to 3 radians a second.
constexpr float BodyTurnSpeed = 0.05f;  // radians per update
constexpr float BarrelLength = 38;      // px

}  // namespace

// The direction's value indexes FixedDesigns, so the enum and the rows must keep the same order.
// design_ must also stay declared before the textures and the gun, which are initialised from it.
ShooterEnemy::ShooterEnemy(Stage& stage, Vector2 position, FireDirection direction)
    : design_(FixedDesigns[static_cast<int>(direction)]),
      idleTexture_(stage.Content.LoadTexture(design_.Pictures.Idle.Name)),
      firingTexture_(stage.Content.LoadTexture(design_.Pictures.Firing.Name)),
      position_(position),
      gun_(stage, FixedGun(design_)) {
  // The heading never changes here, so both drifts are set once.
  SetDrift(gun_.MuzzleEffect, design_.Heading * FixedMuzzleDrift);
  SetDrift(gun_.ImpactEffect, design_.Heading * FixedImpactDrift);
}

// Uses the idle picture even while firing, so the box, and the corner Draw works from, stay put.
Rectangle ShooterEnemy::BoundingRectangle() const {
  return RoundedAround(position_, FromBottomCentre(design_.Pictures.Idle.Bounds()));
}

void ShooterEnemy::Update(const GameTime& time) {
  if (gun_.AdvanceFireTimer(time)) {
    // A level shot starts at the back of the body and crosses it.
    const Vector2 middle = design_.Pictures.Idle.Bounds().Center().ToVector();
    // With a middle of {30, 20}, a left shooter's shot starts 30 px right of the position and 20
    // px up; a vertical one has heading.x 0 and starts on the centre line.
    const Vector2 start = position_ - Vector2(design_.Heading.x * middle.x, middle.y);
    gun_.Fire(start, design_.Heading, position_ + design_.Muzzle);
  }
  gun_.UpdateProjectiles(time);
}

void ShooterEnemy::Draw(const GameTime&, SpriteBatch& batch) const {
  gun_.DrawShots(batch);
  batch.Draw(gun_.IsFiring() ? firingTexture_ : idleTexture_,
             BoundingRectangle().Location().ToVector());
  gun_.DrawBursts(batch);
}

AimingShooter::AimingShooter(Stage& stage, Vector2 position)
    : stage_(stage),
      gunTexture_(stage.Content.LoadTexture(EnemyArt::AimingGun.Idle.Name)),
      gunFiringTexture_(stage.Content.LoadTexture(EnemyArt::AimingGun.Firing.Name)),
      bodyTexture_(stage.Content.LoadTexture(EnemyArt::AimingBody.Name)),
      position_(position),
      gun_(stage, AimedGun),
      startDelay_(StartDelay) {}

Rectangle AimingShooter::BoundingRectangle() const {
  return RoundedAround(position_, FromCentre(EnemyArt::AimingGun.Idle.Bounds()));
}

void AimingShooter::Update(const GameTime& time) {
  // Comes before firing so that a shot leaves along the angle reached in this update.
  Aim();
  // The gun's timer stands still during the delay, so the wait for the first shot is added to
  // these 3 s.
  if (startDelay_ > 0) {
    startDelay_ -= time.ElapsedSeconds();
  } else if (gun_.AdvanceFireTimer(time)) {
    Fire();
  }
  const bool hitWall = gun_.UpdateProjectiles(time);
  // The heading differs from shot to shot, so this drift cannot be set in the constructor as
  // ShooterEnemy does.
  if (hitWall) SetDrift(gun_.ImpactEffect, shotHeading_ * AimedImpactDrift);
}

void AimingShooter::Aim() {
  const PlayerView& player = stage_.GetPlayerView();
  bodyAngle_ = TurnAngleToward(position_, MiddleOfFrame(player), bodyAngle_, BodyTurnSpeed);
  // The barrel holds still while firing, so it stays in line with the shot; the body goes on
  // turning.
  if (gun_.IsFiring()) return;
  gunAngle_ = TurnAngleToward(position_, MiddleOfBody(player), gunAngle_, AimTurnSpeed);
}

void AimingShooter::Fire() {
  shotHeading_ = Direction(gunAngle_);
  SetDrift(gun_.MuzzleEffect, shotHeading_ * AimedMuzzleDrift);
  // The shot starts at the pivot, hidden by the barrel and body, while the muzzle point lies 38 px
  // out along the heading.
  gun_.Fire(position_, shotHeading_, position_ + shotHeading_ * BarrelLength);
}

void AimingShooter::Draw(const GameTime&, SpriteBatch& batch) const {
  const Texture2D& barrel = gun_.IsFiring() ? gunFiringTexture_ : gunTexture_;
  gun_.DrawShots(batch);
  DrawCentred(batch, barrel, barrel.Bounds(), position_, gunAngle_);
  DrawCentred(batch, bodyTexture_, bodyTexture_.Bounds(), position_, bodyAngle_);
  gun_.DrawBursts(batch);
}

}  // namespace tarn
