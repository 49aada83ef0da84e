/*
 * Moves a saw blade round a fixed pivot and draws it with its arm. Two constant designs give the
 * small and the large kind their blade, arm and speeds, and a hazard keeps only a pointer to its
 * design. Each update advances the arm's angle and derives the blade's centre afresh from pivot
 * and angle, so rounding can't carry the blade off its circle.
 */
#include "hazards/orbit_hazard.h"

#include "kit/graphics/sprite_batch.h"
#include "shell/asset_loader.h"

namespace tarn {

struct OrbitDesign {
  const BladeSize& Saw;
  HazardArt::Arm Arm;
  float PivotLift;      // px above the cell's centre
  float TimePerRadian;  // ms, of the arm
  float SpinRate;       // radians per millisecond, of the blade
};

namespace {

constexpr OrbitDesign SmallOrbit{.Saw = SmallBlade,
                                 .Arm = HazardArt::SmallArm,
                                 .PivotLift = 0,
                                 .TimePerRadian = 300,
                                 .SpinRate = -2};
// At 600 ms per radian a full turn takes about 3.8 s, twice as long as the small orbit's 1.9 s.
constexpr OrbitDesign LargeOrbit{.Saw = LargeBlade,
                                 .Arm = HazardArt::LargeArm,
                                 .PivotLift = 48,
                                 .TimePerRadian = 600,
                                 .SpinRate = -1};

}  // namespace

SmallOrbitHazard::SmallOrbitHazard(Vector2 cellCentre, bool counterClockwise)
    : OrbitHazard(cellCentre, counterClockwise, SmallOrbit) {}

LargeOrbitHazard::LargeOrbitHazard(Vector2 cellCentre, bool counterClockwise)
    : OrbitHazard(cellCentre, counterClockwise, LargeOrbit) {}

// Keeps the address of the design, which must therefore outlive the hazard; both kinds pass
// constants with static storage.
OrbitHazard::OrbitHazard(Vector2 cellCentre, bool counterClockwise, const OrbitDesign& design)
    : Blade(cellCentre, design.Saw),
      design_(&design),
      counterClockwise_(counterClockwise),
      anchor_(cellCentre - Vector2(0, design.PivotLift)) {
  // The angle is already 0 here, so the blade starts straight to the right of its pivot, and the
  // previous centre shows no jump before the first update.
  previousCenter_ = position_ = EndOfArm();
}

void OrbitHazard::Update(const GameTime& time) {
  const float step = time.ElapsedMilliseconds() / design_->TimePerRadian;
  // Since y grows downwards, a rising angle runs clockwise on the screen. The remainder keeps its
  // sign, so the angle stays between minus and plus one full turn.
  orbitAngle_ = std::fmod(orbitAngle_ + (counterClockwise_ ? -step : step), TwoPi);
  Turn(design_->SpinRate * time.ElapsedMilliseconds());
  // Must come before the new position is worked out, or the last centre would be lost.
  previousCenter_ = position_;
  position_ = EndOfArm();
}

Vector2 OrbitHazard::EndOfArm() const {
  const double angle = orbitAngle_;
  return anchor_ + design_->Arm.Length * Vector2(std::cos(angle), std::sin(angle));
}

void OrbitHazard::Draw(const GameTime&, SpriteBatch& batch) const {
  const HazardArt::Arm& arm = design_->Arm;
  DrawBlade(batch, position_);
  batch.Draw(AssetLoader::HazardSheet, anchor_,
             {.Source = arm.Source, .Rotation = orbitAngle_, .Origin = arm.Pivot});
}

}  // namespace tarn
