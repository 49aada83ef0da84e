/*
 * Paints a ragdoll by walking fixed lists of sprites and placing each one on the body it belongs
 * to. A bit mask on the sprite picks the kinds of death that show it, which is how whole and cut
 * versions of a limb replace each other. The two entry points share the far limbs between them:
 * they belong to the main figure, except in Cut1, where they go with the far half.
 */
#include "player/ragdoll_drawing.h"

#include "shell/art/ragdoll_art.h"
#include "shell/asset_loader.h"

namespace tarn {
namespace {

namespace Art = RagdollArt;
using enum DeathKind;
using Part = RagdollPart;

using Kinds = unsigned;  // one bit for each DeathKind

// Sets one bit at each enumerator's value, so a value must be smaller than the number of bits in
// unsigned.
constexpr Kinds In(auto... kinds) { return ((1u << static_cast<int>(kinds)) | ...); }
// A kind added to DeathKind later is included here without any change, whereas In leaves it out
// until it is named.
constexpr Kinds AllBut(auto... kinds) { return ~In(kinds...); }
constexpr Kinds All = ~0u;

// Fixed ignores the flip, Mirrored turns about the sprite's centre, and MirroredAboutBone turns
// about an off-centre line.
enum class Facing { Fixed, Mirrored, MirroredAboutBone };

struct PartSprite {
  RagdollPart Body;
  Rectangle Source;
  Kinds ShownIn = All;
  Facing Turns = Facing::Fixed;
};

// Each list is in painting order.
constexpr PartSprite FarLimbs[] = {
    {Part::FarHand, Art::Hand, All, Facing::Mirrored},
    {Part::FarForearm, Art::Limb},
    {Part::FarUpperArm, Art::Limb, AllBut(Impact)},
    {Part::FarUpperArm, Art::CutUpperArm2, In(Impact)},
    {Part::FarFoot, Art::Foot},
    {Part::FarShin, Art::Shin, All, Facing::Mirrored},
    {Part::FarThigh, Art::Thigh, AllBut(Impact)},
    {Part::FarThigh, Art::CutThigh, In(Impact)},
};

// These need no masks, as the list is drawn for Cut1 alone.
constexpr PartSprite FarHalfOfTrunk[] = {
    {Part::HalfUpperTorso, Art::HalfUpperTorso, All, Facing::Mirrored},
    {Part::HalfLowerTorso, Art::HalfLowerTorso, All, Facing::Mirrored},
    {Part::HalfHead, Art::HalfHead, All, Facing::Mirrored},
};

// The near leg is listed twice because its depth changes: normally it lies behind the near hand
// and forearm, but in Cut3 the severed leg is painted over them. Stump likewise comes before the
// torso in Block6 and after it in Cut5.
constexpr PartSprite TrunkAndNearLimbs[] = {
    {Part::Chip, Art::Chip, In(Block4, Impact)},
    {Part::Head, Art::Head, AllBut(Block6)},
    {Part::Stump, Art::Waist, In(Block6)},
    {Part::UpperTorso, Art::Torso},
    {Part::LowerTorso, Art::Torso, AllBut(Cut5, Impact)},
    {Part::LowerTorso, Art::CutLowerTorso, In(Cut5, Impact)},
    {Part::Stump, Art::Waist, In(Cut5)},
    {Part::NearFoot, Art::Foot, AllBut(Cut3)},
    {Part::NearShin, Art::Shin, AllBut(Cut3), Facing::Mirrored},
    {Part::NearThigh, Art::Thigh, AllBut(Cut3, Impact)},
    {Part::NearThigh, Art::CutThigh, In(Impact)},
    {Part::NearHand, Art::Hand, All, Facing::Mirrored},
    {Part::NearForearm, Art::Forearm, All, Facing::Mirrored},
    {Part::NearFoot, Art::Foot, In(Cut3)},
    {Part::NearShin, Art::Shin, In(Cut3), Facing::Mirrored},
    {Part::NearThigh, Art::CutThigh, In(Cut3)},
    {Part::NearUpperArm, Art::UpperArm, AllBut(Cut2, Impact), Facing::MirroredAboutBone},
    {Part::NearUpperArm, Art::CutUpperArm, In(Cut2, Impact), Facing::MirroredAboutBone},
};

Point OriginOf(const PartSprite& sprite, SpriteEffects flip) {
  Point origin{sprite.Source.Width / 2, sprite.Source.Height / 2};
  if (sprite.Turns == Facing::MirroredAboutBone) {
    const bool isFlipped = flip != SpriteEffects::None;
    // Flipping mirrors the picture inside its rectangle, so the bone's column has to be mirrored
    // too. With a width of 20 and the bone at 6, the flipped origin is 14, and the bone stays on
    // the body.
    origin.X = isFlipped ? sprite.Source.Width - Art::UpperArmBoneX : Art::UpperArmBoneX;
  }
  return origin;
}

void DrawSprites(SpriteBatch& batch, std::span<const PartSprite> sprites, const Ragdoll& ragdoll,
                 SpriteEffects flip) {
  for (const PartSprite& sprite : sprites) {
    // Testing the mask before fetching the body means that Chip and Stump are asked for just in
    // the deaths whose design adds them.
    if ((sprite.ShownIn & In(ragdoll.Kind())) == 0) continue;
    const physics::Body& body = ragdoll.BodyOf(sprite.Body);
    batch.Draw(AssetLoader::RagdollSheet, ToDisplay(body.Position()),
               {.Source = sprite.Source,
                .Rotation = body.Rotation(),
                .Origin = OriginOf(sprite, flip).ToVector(),
                .Effects = sprite.Turns == Facing::Fixed ? SpriteEffects::None : flip});
  }
}

}  // namespace

void DrawRagdollParts(SpriteBatch& batch, const Ragdoll& ragdoll, SpriteEffects flip) {
  // In Cut1 the far limbs hang from the half trunk, so DrawRagdollFarHalf paints them instead.
  if (ragdoll.Kind() != Cut1) DrawSprites(batch, FarLimbs, ragdoll, flip);
  DrawSprites(batch, TrunkAndNearLimbs, ragdoll, flip);
}

void DrawRagdollFarHalf(SpriteBatch& batch, const Ragdoll& ragdoll, SpriteEffects flip) {
  if (ragdoll.Kind() != Cut1) return;
  DrawSprites(batch, FarLimbs, ragdoll, flip);
  DrawSprites(batch, FarHalfOfTrunk, ragdoll, flip);
}

}  // namespace tarn
