/*
 * Builds the pad's body in the stage's world and lets its collision handler throw the dead
 * player's ragdoll upwards. The handler identifies the touching part, picks the first rule that
 * fits it and the kind of death, and sets the upward speed of the bodies which that rule names. It
 * also marks the pad as sprung, in a flag shared with the pad object, and the flag selects the
 * picture drawn.
 */
#include "hazards/launch_pad.h"

#include <algorithm>

#include "shell/art/platform_art.h"
#include "shell/asset_loader.h"
#include "shell/audio/audio_manager.h"
#include "stage/placement.h"
#include "stage/sprites.h"

namespace tarn {
namespace {

using enum RagdollPart;
using Parts = FixedList<RagdollPart, 7>;

// In px from the cell's centre.
constexpr Rectangle LocalBounds{-26, -12, 51, 36};
// Its top lies 5 px below that of LocalBounds, so the bounding rectangle reaches above the solid
// surface.
constexpr Rectangle BodyArea{-32, -7, 64, 32};

// The pad throws the piece of the ragdoll that touched it, by a few of its bodies; the rest follows
// through the joints, so the heavier the piece, the faster those must go.
struct Throw {
  DeathKind Kind;
  Parts Touching;  // none: any part
  Parts Thrown;    // none: the touching part itself
  float Speed;     // upward, in simulation units per second
};

constexpr Parts Torso{UpperTorso, LowerTorso};
constexpr Parts NearArm{NearUpperArm, NearForearm, NearHand};
constexpr Parts FarArm{FarUpperArm, FarForearm, FarHand};
constexpr Parts NearLeg{NearThigh, NearShin, NearFoot};
constexpr Parts FarLeg{FarThigh, FarShin, FarFoot};

// The first that matches holds.
constexpr Throw Throws[] = {
    {DeathKind::Whole, {}, Torso, 50},
    {DeathKind::Cut1, {Head, UpperTorso, LowerTorso}, Torso, 40},
    {DeathKind::Cut1, NearArm, Torso, 40},
    {DeathKind::Cut1, NearLeg, Torso, 40},
    {DeathKind::Cut1, {}, {HalfUpperTorso, HalfLowerTorso}, 40},
    {DeathKind::Cut2, NearArm, {NearUpperArm, NearForearm}, 8},
    {DeathKind::Cut2, {}, Torso, 50},
    {DeathKind::Cut3, NearLeg, {NearThigh, NearShin}, 8},
    {DeathKind::Cut3, {}, Torso, 50},
    {DeathKind::Block4, {Head, Chip}, {Head}, 7},
    {DeathKind::Block4, {}, Torso, 50},
    {DeathKind::Cut5,
     {NearThigh, NearShin, NearFoot, FarThigh, FarShin, FarFoot, Stump},
     {NearThigh, NearShin, FarThigh, FarShin},
     9},
    {DeathKind::Cut5, {}, Torso, 40},
    {DeathKind::Block6, {}, Torso, 50},
    {DeathKind::Impact, NearLeg, {NearThigh, NearShin}, 8},
    {DeathKind::Impact, FarLeg, {FarThigh, FarShin}, 8},
    {DeathKind::Impact, NearArm, {NearUpperArm, NearForearm}, 8},
    {DeathKind::Impact, FarArm, {FarUpperArm, FarForearm}, 8},
    {DeathKind::Impact, Torso, Torso, 6},
    {DeathKind::Impact, {}, {}, 7},
};

// After an Impact death, a touch by the near hand matches the NearArm row, and the upper arm and
// forearm go up at 8. A touch by the head matches only the last row, which names no bodies, so the
// head itself goes up at 7.
void ThrowPiece(const PlayerView& player, physics::Body& touching) {
  const std::optional<RagdollPart> part = RagdollPartOf(touching);
  const Throw* rule = std::ranges::find_if(Throws, [&](const Throw& each) {
    // A body that is no known part gives an empty optional, which equals no listed part, so it can
    // match only the rows that accept any.
    return each.Kind == player.GetDeathKind() &&
           (each.Touching.empty() || std::ranges::count(each.Touching, part) > 0);
  });
  if (rule == std::end(Throws)) return;

  // Four is the length of the longest Thrown list in the table.
  FixedList<physics::Body*, 4> bodies;
  for (RagdollPart thrown : rule->Thrown) bodies.Add(&player.RagdollBody(thrown));
  if (bodies.empty()) bodies.Add(&touching);
  // The first body speaks for all. Without this check, further contacts during a launch would
  // replay the sound and set the speed again.
  if (bodies[0]->LinearVelocity().y < 0) return;  // already on its way up

  AudioManager::PlayLaunchSound();
  for (physics::Body* body : bodies) {
    // Sideways speed is kept; y grows downwards, so up is negative.
    body->SetLinearVelocity({body->LinearVelocity().x, -rule->Speed});
  }
}

}  // namespace

LaunchPad::LaunchPad(Stage& stage, Vector2 bottomCentre, LaunchPadVariant variant)
    : position_(bottomCentre - Vector2(0, Tile::Height / 2)), variant_(variant) {
  physics::Body& body = CreateSlipperyBox(stage.World, TruncatedAround(position_, BodyArea));
  body.OnCollision = [&stage, isTriggered = isTriggered_](physics::Body& part) {
    if (stage.GetPlayerView().IsAlive) return;
    ThrowPiece(stage.GetPlayerView(), part);
    *isTriggered = true;
  };
}

Rectangle LaunchPad::BoundingRectangle() const { return TruncatedAround(position_, LocalBounds); }

void LaunchPad::Draw(const GameTime&, SpriteBatch& batch) const {
  const PlatformArt::Pad& pad =
      variant_ == LaunchPadVariant::High ? PlatformArt::HighPad : PlatformArt::LowPad;
  DrawCentred(batch, AssetLoader::ObjectSheet, IsTriggered() ? pad.Triggered : pad.Idle, position_);
}

}  // namespace tarn
