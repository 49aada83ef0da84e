/*
 * Runs laser emitters whose behaviour comes from a table of designs, picked by kind. Each update
 * first settles whether the beam is on, then casts a ray for each beam, and only then turns or
 * moves the emitter. The rays' ends are stored, and sparks, glows and drawing all read them
 * through LitBeams, which is empty while the beam is off. A hit on the player is latched during
 * the cast, so it depends on Update and not on drawing.
 */
#include "hazards/laser_emitter.h"

#include "shell/art/hazard_art.h"
#include "shell/asset_loader.h"
#include "stage/placement.h"
#include "stage/sprites.h"

namespace tarn {

enum class LaserHabit { Spin, Patrol, Pulse };

struct LaserDesign {
  struct Heading {
    Vector2 Unit;
    float Angle;
  };

  LaserHabit Habit;
  Rectangle Picture;
  Heading Aim;  // of the first beam, at the start
  int BeamCount = 1;
  // Applied once per update, whatever the time elapsed: at 0.01 a full turn takes about 628
  // updates.
  float SpinStep = 0;  // radians per update
  float SetBack = 0;   // px from the cell's centre, away from the beam
};

namespace {

constexpr float QuarterTurn = 1.5708f;
constexpr LaserDesign::Heading Right{{1, 0}, 0};
constexpr LaserDesign::Heading Down{{0, 1}, QuarterTurn};
constexpr LaserDesign::Heading Left{{-1, 0}, 3.14159f};
constexpr LaserDesign::Heading Up{{0, -1}, -QuarterTurn};

constexpr LaserDesign Spinning(Rectangle picture, int beamCount, float spinStep) {
  return {LaserHabit::Spin, picture, Right, beamCount, spinStep};
}

constexpr LaserDesign Patrolling(LaserDesign::Heading aim) {
  return {LaserHabit::Patrol, HazardArt::PatrolEmitter, aim};
}

constexpr LaserDesign Pulsing(LaserDesign::Heading aim, float setBack) {
  return {.Habit = LaserHabit::Pulse,
          .Picture = HazardArt::PulseEmitterOn,
          .Aim = aim,
          .SetBack = setBack};
}

// By kind.
constexpr LaserDesign Designs[] = {
    Spinning(HazardArt::CrossEmitter, 4, 0.01f),
    Spinning(HazardArt::PairEmitter, 2, 0.015f),
    Patrolling(Down),
    Pulsing(Down, 29),
    Pulsing(Right, 36),
    Pulsing(Left, 36),
    Patrolling(Right),
    Patrolling(Left),
    Patrolling(Up),
};

constexpr float Reach = 1000;                // px
constexpr float PatrolSpeed = 85;            // px/s
// Multiplied by the unit direction of travel, so just one component counts at a time.
constexpr Vector2 LookAhead{35, 24};         // px, along a row and along a column
constexpr float MuzzleDistance = 34;         // px
constexpr Vector2 SparkViewSize{1300, 800};  // px

// Beams come in opposite pairs, the second pair a quarter turn behind the first.
Vector2 Spoke(float angle, int slot, double length) {
  // At angle 0 and length 34 the slots give (34, 0), (-34, 0), (0, -34) and (0, 34): right, left,
  // up and down, as y grows downwards.
  const double turned = slot < 2 ? angle : angle - QuarterTurn;
  const Vector2 spoke(length * std::cos(turned), length * std::sin(turned));
  return slot % 2 == 0 ? spoke : -spoke;
}

void DrawOnWholePixel(SpriteBatch& batch, Rectangle picture, Vector2 centre, float rotation = 0) {
  DrawCentred(batch, AssetLoader::TileSheet, picture, Truncate(centre).ToVector(), rotation);
}

}  // namespace

// The kind is an index into Designs, so the table must keep the enum's order. design_ is declared
// before position_ and angle_, which are initialised from it. A set-back of 29 on a downward beam
// puts the emitter 29 px above the cell's centre.
LaserEmitter::LaserEmitter(const Stage& stage, Vector2 centre, LaserKind kind, bool facing)
    : Direction(facing ? 1 : -1),
      stage_(&stage),
      design_(&Designs[static_cast<int>(kind)]),
      facing_(facing),
      position_(centre - design_->SetBack * design_->Aim.Unit),
      angle_(design_->Aim.Angle) {}

void LaserEmitter::Update(const GameTime& time) {
  frameTimer_ -= time.Elapsed;
  if (frameTimer_ < 0s) frameTimer_ = FrameCycle;

  // Only a pulsing emitter reaches AdvancePulse; the others are lit from their first update on.
  // While the beam is off no ray is cast, so it cannot hit the player, and beams_ keeps its old
  // ends.
  isBeamOn_ = design_->Habit != LaserHabit::Pulse || AdvancePulse(time.Elapsed);
  if (isBeamOn_) CastRays();

  if (design_->Habit == LaserHabit::Spin) angle_ += SpinStep();
  if (design_->Habit == LaserHabit::Patrol) Patrol(time.ElapsedSeconds());
}

// Returns whether the beam is on.
bool LaserEmitter::AdvancePulse(TimeSpan elapsed) {
  pulseTimer_ -= elapsed;
  // Of the 3 s cycle, an emitter with facing_ set is lit for the first half and dark for the
  // second; without it the halves swap. The state is taken before the timer restarts, so the
  // update that ends a cycle still counts as its second half.
  const bool isOn = facing_ ? pulseTimer_ > PulseCycle / 2 : pulseTimer_ < PulseCycle / 2;
  if (pulseTimer_ < 0s) pulseTimer_ = PulseCycle;
  return isOn;
}

float LaserEmitter::SpinStep() const {
  if (design_->Habit != LaserHabit::Spin) return 0;
  return facing_ ? -design_->SpinStep : design_->SpinStep;
}

// At right angles to the beam.
void LaserEmitter::Patrol(float seconds) {
  const Vector2 way = design_->Aim.Unit.x == 0 ? Vector2(Direction, 0) : Vector2(0, Direction);
  // Turning takes an update of its own: the emitter stays put with a zero step, and looks the
  // other way in the next.
  if (EndsPatrol(TileKindAt(*stage_, position_ + way * LookAhead))) {
    Direction = -Direction;
    patrolStep_ = {};
  } else {
    patrolStep_ = way * PatrolSpeed * seconds;
    position_ += patrolStep_;
  }
}

void LaserEmitter::CastRays() {
  const bool spins = design_->Habit == LaserHabit::Spin;
  for (int slot = 0; slot < design_->BeamCount; ++slot) {
    const Vector2 ray = spins ? Spoke(angle_, slot, Reach) : Reach * design_->Aim.Unit;
    beams_[slot] = CastRay(position_ + ray);
  }
}

// Hits come in no order, so the player is judged only once the nearest obstacle is known.
LaserEmitter::Beam LaserEmitter::CastRay(Vector2 end) {
  Beam beam{.End = end};
  float playerFraction = 0;  // 0: not on the ray
  float obstacleFraction = 0;
  stage_->World.RayCast(ToSimulation(position_), ToSimulation(end),
                        [&](const physics::RayHit& hit) {
                          // Returning -1 skips the player's body, so the ray goes on to whatever
                          // lies behind it.
                          if (hit.Struck.Tag() == ProxyBodyTag) {
                            playerFraction = hit.Fraction;
                            return -1.0f;
                          }
                          beam = {.End = ToDisplay(hit.Point), .HitObstacle = true};
                          // As in Box2D, returning the fraction clips the ray there, so an
                          // obstacle reported later is nearer and may replace the beam's end.
                          return obstacleFraction = hit.Fraction;
                        });

  // With an obstacle at 0.5, a player at 0.3 is hit and one at 0.6 is not, even if reported first.
  // An obstacle fraction of 0 means that the ray met none.
  if (playerFraction != 0 && (obstacleFraction == 0 || playerFraction < obstacleFraction)) {
    playerHit_ = true;
  }
  return beam;
}

std::span<const LaserEmitter::Beam> LaserEmitter::LitBeams() const {
  return std::span(beams_).first(isBeamOn_ ? design_->BeamCount : 0);
}

void LaserEmitter::TriggerSparks(ParticleEffect& muzzleSparks, ParticleEffect& patrolSparks,
                                 ParticleEffect& impactSparks) const {
  for (const Beam& beam : LitBeams()) {
    if (beam.ShowsImpact()) SparkInView(impactSparks, beam.End);
  }
  ParticleEffect& sparks = design_->Habit == LaserHabit::Patrol ? patrolSparks : muzzleSparks;
  for (int slot = 0; slot < std::ssize(LitBeams()); ++slot) {
    SparkInView(sparks, position_ + Spoke(angle_, slot, MuzzleDistance));
  }
}

void LaserEmitter::SparkInView(ParticleEffect& effect, Vector2 point) const {
  if (IsInView(*stage_, point, SparkViewSize)) effect.Trigger(point);
}

void LaserEmitter::DrawHitGlows(SpriteBatch& batch) const {
  for (const Beam& beam : LitBeams()) {
    if (beam.ShowsImpact()) DrawOnWholePixel(batch, HazardArt::BeamGlow, beam.End);
  }
}

void LaserEmitter::DrawBeams(SpriteBatch& batch) const {
  for (const Beam& beam : LitBeams()) DrawBeamLine(batch, beam.End);

  const bool isIdle = design_->Habit == LaserHabit::Pulse && !isBeamOn_;
  DrawOnWholePixel(batch, isIdle ? HazardArt::PulseEmitterOff : design_->Picture, position_,
                   angle_);
}

void LaserEmitter::DrawBeamLine(SpriteBatch& batch, Vector2 end) const {
  const Vector2 line = end - position_;
  const int length = Truncate(glm::length(line));
  if (length == 0) return;

  const Rectangle column = HazardArt::Beams[frameTimer_ > FrameCycle / 2 ? 0 : 1];
  const Point start = Truncate(position_);
  // The origin is the middle of the strip's left edge, so the beam turns about the emitter.
  batch.DrawStretched(AssetLoader::TileSheet, {start.X, start.Y, length, column.Height},
                      {.Source = column,
                       .Rotation = std::atan2(line.y, line.x),
                       .Origin = Vector2(0, column.Height / 2)});
}

}  // namespace tarn
