/*
 * Holds the ragdoll as three constant tables and hands them out. Parts gives the standing pose and
 * shape of the bodies, Joints ties pairs of those bodies together, and Deaths tells by kind what
 * changes: bodies added or placed elsewhere, joints cut or added, launches and wounds. The tables
 * refer to one another by enumerator, so a body or joint that a death adds needs its own row in
 * Parts or Joints. Steps and anchors are in pixels, with y growing downward.
 */
#include "player/ragdoll_design.h"

#include <algorithm>

namespace tarn {
namespace {

using enum RagdollPart;
using Joint = RagdollJoint;
using physics::AngleLimits;

// A placement without a parent part is measured from the feet.
constexpr std::nullopt_t Feet = std::nullopt;

// Positions add up along the chain, so changing one step also shifts whatever is placed from that
// part. The head is 86 px above the feet, the upper torso 16 px lower at -70, and the lower torso
// at -54. HalfHead and the half torsos repeat these steps, so both halves of a split figure start
// out in the same place.
constexpr PartDesign Parts[RagdollPartCount] = {
    {{Head, Feet, {0, -86}}, 0, 9.5f, 0.02f},
    {{UpperTorso, Head, {0, 16}}, 16, 2, 0.025f},
    {{LowerTorso, UpperTorso, {0, 16}}, 16, 2, 0.03f},
    {{NearUpperArm, UpperTorso, {0, 4}}, 20, 2, 0.03f},
    {{NearForearm, NearUpperArm, {0, 16}}, 20, 2, 0.01f},
    {{NearHand, NearForearm, {0, 14}}, 10, 2, 0.01f},
    {{FarUpperArm, UpperTorso, {0, 4}}, 20, 2, 0.03f},
    {{FarForearm, FarUpperArm, {0, 16}}, 20, 2, 0.01f},
    {{FarHand, FarForearm, {0, 14}}, 10, 2, 0.01f},
    {{NearThigh, LowerTorso, {0, 21}}, 24, 2, 0.02f},
    {{NearShin, NearThigh, {0, 26}}, 24, 2, 0.01f},
    {{NearFoot, NearShin, {0, 15}}, 6, 2, 0.01f},
    {{FarThigh, LowerTorso, {0, 21}}, 24, 2, 0.02f},
    {{FarShin, FarThigh, {0, 26}}, 24, 2, 0.01f},
    {{FarFoot, FarShin, {0, 15}}, 6, 2, 0.01f},
    {{HalfHead, Feet, {0, -86}}, 0, 9.5f, 0.02f},
    {{Chip, Head, {0, 8}}, 0, 3, 0.005f, 0.1f},
    {{HalfUpperTorso, HalfHead, {0, 16}}, 16, 2, 0.025f},
    {{HalfLowerTorso, HalfUpperTorso, {0, 16}}, 16, 2, 0.03f},
    {{Stump, LowerTorso, {0, 8}}, 8, 2, 0.02f},
};

constexpr std::nullopt_t Free = std::nullopt;
constexpr AngleLimits Rigid{0, 0};
constexpr AngleLimits NeckRange{-0.785398f, 0.25f};
constexpr AngleLimits WaistRange{-0.785398f, -0.05f};
// With zero as its upper end the elbow can straighten but not bend backward. KneeRange has the
// opposite sign, so elbows and knees fold in opposite directions.
constexpr AngleLimits ElbowRange{-2.61799f, 0};
constexpr AngleLimits WristRange{-0.5f, 0.5f};
constexpr AngleLimits HipRange{-1.45f, -0.05f};
constexpr AngleLimits KneeRange{0.05f, 1.6f};
constexpr AngleLimits AnkleRange{-1.6f, -0.5f};

// Rows follow the order of RagdollJoint, so a row's index equals its joint's value. A joint starts
// at rest where its two anchors meet in the standing pose. For the neck, 8 px below the head at
// -86 and 8 px above the upper torso at -70 are both -78.
constexpr JointDesign Joints[RagdollJointCount] = {
    {Joint::Neck, Head, 8, UpperTorso, -8, NeckRange},
    {Joint::Waist, UpperTorso, 8, LowerTorso, -8, WaistRange},
    {Joint::NearShoulder, UpperTorso, -8, NearUpperArm, -10, Free},
    {Joint::NearElbow, NearUpperArm, 10, NearForearm, -10, ElbowRange},
    {Joint::NearWrist, NearForearm, 11, NearHand, -4, WristRange},
    {Joint::FarShoulder, UpperTorso, -8, FarUpperArm, -10, Free},
    {Joint::FarElbow, FarUpperArm, 10, FarForearm, -10, ElbowRange},
    {Joint::FarWrist, FarForearm, 11, FarHand, -4, WristRange},
    {Joint::NearHip, LowerTorso, 8, NearThigh, -12, HipRange},
    {Joint::NearKnee, NearThigh, 12, NearShin, -12, KneeRange},
    {Joint::NearAnkle, NearShin, 12, NearFoot, -3, AnkleRange},
    {Joint::FarHip, LowerTorso, 8, FarThigh, -12, HipRange},
    {Joint::FarKnee, FarThigh, 12, FarShin, -12, KneeRange},
    {Joint::FarAnkle, FarShin, 12, FarFoot, -3, AnkleRange},
    {Joint::Chip, Head, 12, Chip, 0, Rigid},
    {Joint::StumpTorso, Stump, 4, UpperTorso, -8, Rigid},
    {Joint::StumpNearHip, Stump, 4, NearThigh, -13, HipRange},
    {Joint::StumpFarHip, Stump, 4, FarThigh, -13, HipRange},
    {Joint::HalfNeck, HalfHead, 8, HalfUpperTorso, -8, NeckRange},
    {Joint::HalfWaist, HalfUpperTorso, 8, HalfLowerTorso, -8, WaistRange},
    {Joint::HalfShoulder, HalfUpperTorso, -8, FarUpperArm, -10, Free},
    {Joint::HalfHip, HalfLowerTorso, 8, FarThigh, -13, HipRange},
};

// The feet are left out: no wound in Deaths lists a foot among its struck parts.
constexpr FixedList<RagdollPart, 4> Legs{NearThigh, NearShin, FarThigh, FarShin};
constexpr FixedList<RagdollPart, 4> Torso{UpperTorso, LowerTorso};

// A severed limb keeps its inner joints, so cutting NearShoulder alone frees upper arm, forearm
// and hand as one chain. Cut1 hands the far arm and leg over to the half trunk by cutting two
// joints and adding two. The wound budgets of each kind add up to 50 particles, as with 35 + 15 in
// Cut2, so a new wound should take its share from the others. Several lists are full: Cut1 uses
// all the room for extra parts, added joints and wounds, and Impact for cut joints and moved
// parts.
constexpr DeathDesign Deaths[] = {
    {.Kind = DeathKind::Whole,
     .Launches = {{.Part = Head}},
     .Wounds = {{Legs, UpperTorso, -4, 25}, {Torso, LowerTorso, 7, 25}}},

    {.Kind = DeathKind::Cut1,
     .ExtraParts = {HalfHead, HalfUpperTorso, HalfLowerTorso},
     .CutJoints = {Joint::FarShoulder, Joint::FarHip},
     .AddedJoints = {Joint::HalfNeck, Joint::HalfWaist, Joint::HalfShoulder, Joint::HalfHip},
     .Launches = {{.Part = HalfHead, .DownwardDivisor = 4},
                  {.Part = Head, .TimesX = 1.75f, .DownwardDivisor = 4}},
     .Wounds = {{{LowerTorso}, LowerTorso, 0, 10},
                {{UpperTorso}, UpperTorso, 0, 15},
                {{HalfLowerTorso}, HalfLowerTorso, 0, 10},
                {{HalfUpperTorso}, HalfUpperTorso, 0, 15}}},

    {.Kind = DeathKind::Cut2,
     .CutJoints = {Joint::NearShoulder},
     .MovedByCrawler = {{NearUpperArm, LowerTorso, {0, 5}}},
     .Launches = {{.Part = NearUpperArm, .UpwardDivisor = 2, .DownwardDivisor = 4},
                  {.Part = Head, .TimesX = 1.5f, .DownwardDivisor = 4}},
     .Wounds = {{{NearUpperArm, NearForearm}, NearUpperArm, -10, 35}, {Torso, UpperTorso, -7, 15}}},

    {.Kind = DeathKind::Cut3,
     .CutJoints = {Joint::NearHip},
     .MovedByCrawler = {{NearThigh, LowerTorso, {0, -10}}},
     .Launches = {{.Part = NearThigh, .UpwardDivisor = 2, .DownwardDivisor = 4},
                  {.Part = Head, .TimesX = 1.5f, .DownwardDivisor = 4}},
     .Wounds = {{{NearThigh, NearShin}, NearThigh, -12, 35}, {{LowerTorso}, LowerTorso, 7, 15}}},

    {.Kind = DeathKind::Block4,
     .ExtraParts = {Chip},
     .CutJoints = {Joint::Neck},
     .AddedJoints = {Joint::Chip},
     .Launches = {{.Part = Head, .DivisorX = 1.5f, .UpwardDivisor = 2, .DownwardDivisor = 4},
                  {.Part = UpperTorso, .TimesX = 2.5f, .DownwardDivisor = 4}},
     .Wounds = {{{Head}, Chip, 0, 35}, {{UpperTorso}, UpperTorso, -8, 15}}},

    {.Kind = DeathKind::Cut5,
     .ExtraParts = {Stump},
     .CutJoints = {Joint::NearHip, Joint::FarHip},
     .AddedJoints = {Joint::StumpNearHip, Joint::StumpFarHip},
     .Moved = {{Stump, LowerTorso, {0, 21}}},
     .Launches = {{.Part = Head, .TimesX = 1.5f, .DownwardDivisor = 4},
                  {.Part = Stump, .DownwardDivisor = 4},
                  {.Part = NearFoot}},
     .Wounds = {{Legs, Stump, -4, 25}, {Torso, LowerTorso, 7, 25}}},

    {.Kind = DeathKind::Block6,
     .IsHeadless = true,
     .ExtraParts = {Stump},
     .CutJoints = {Joint::Neck},
     .AddedJoints = {Joint::StumpTorso},
     .Moved = {{Stump, UpperTorso, {0, -8}}},
     .Launches = {{.Part = UpperTorso, .TimesX = 3}},
     .Wounds = {{{NearShin, FarShin, LowerTorso, UpperTorso}, Stump, -4, 50}}},

    {.Kind = DeathKind::Impact,
     .ExtraParts = {Chip},
     .CutJoints = {Joint::Neck, Joint::NearShoulder, Joint::FarShoulder, Joint::NearHip,
                   Joint::FarHip},
     .AddedJoints = {Joint::Chip},
     .Moved = {{NearUpperArm, UpperTorso, {4, 4}},
               {FarUpperArm, UpperTorso, {-4, -4}},
               {NearThigh, LowerTorso, {4, 21}},
               {FarThigh, LowerTorso, {-4, 21}}},
     .Launches = {{.Part = Head}},
     .Wounds = {{{FarThigh}, FarThigh, 13, 10},
                {{NearUpperArm}, NearUpperArm, -10, 15},
                {{FarUpperArm}, FarUpperArm, -10, 10},
                {{NearThigh}, NearThigh, 13, 15}}},
};

}  // namespace

// The tables have static storage, so the spans and the reference returned below stay valid for the
// whole run.
std::span<const PartDesign> PartDesigns() { return Parts; }

std::span<const JointDesign> JointDesigns() { return Joints; }

// The kind must have an entry in Deaths, because the search result is dereferenced as it is.
const DeathDesign& DesignOf(DeathKind kind) {
  return *std::ranges::find(Deaths, kind, &DeathDesign::Kind);
}

}  // namespace tarn
