// The runner in pieces.
#include <glm/common.hpp>

#include "bake/paint/noise.h"
#include "bake/paint/palette.h"
#include "bake/runner/runner_art.h"
#include "bake/runner/suit.h"
#include "shell/art/ragdoll_art.h"

namespace tarn::bake {
namespace {

using namespace palette;
namespace Art = RagdollArt;

constexpr Rgba Flesh = Hex(0xf0343c);
constexpr float RimRoom = 0.6f;  // px between a piece and the edge of its cell

enum class Wound { None, Top, Bottom, Lengthwise };

struct Part {
  Rectangle Cell;
  Piece Look;
  Wound Cut = Wound::None;
  Side Depth = Side::Near;
  float BoneX = Cell.Width / 2.0f;
};

// The head is never mirrored, so it looks at the viewer, through a cracked and failing visor.
Piece DeadHelmet() {
  Piece helmet = suit::Helmet(0, 0.6f);
  helmet.Trim = [intact = helmet.Trim](Canvas& canvas) {
    intact(canvas);
    canvas.Fill(Box(-7.6f, -4.7f, 15.2f, 8.6f, 4.3f), Signal.Faded(0.45f));
    canvas.Stroke(Line({{2.5f, -4.5f}, {0.2f, -1.2f}, {2, 0.5f}, {-0.5f, 4}}), Black, 1.1f);
  };
  return helmet;
}

// Stretches a piece to the length of its cell, and slims it if it is too wide.
void PaintFitted(Canvas& cell, const Part& part) {
  const auto [low, high] = part.Look.Outline.Bounds();
  const Vector2 room = Vector2(2 * part.BoneX, cell.Height()) - 2 * RimRoom;
  const Vector2 scale = glm::min(room / (high - low), Vector2(1.05f, 2));
  const auto fitted = cell.At({part.BoneX, cell.Centre().y}, 0, scale);
  PaintPieces(cell, {part.Look.At(-(low + high) / 2.0f, 0)}, part.Depth);
}

// A rim across a piece's ends would show as a seam at every joint.
void DarkenEnds(Canvas& cell) {
  const auto onSuit = cell.OnPaintOnly();
  const float end = 3.5f / cell.Height();
  const Rgba clear = Outline.Faded(0);
  cell.Flood(
      Ink::Linear({0, 0}, Vector2(0, cell.Height()),
                  {{end / 2, Outline}, {end, clear}, {1 - end, clear}, {1 - end / 2, Outline}}));
}

// Soaks the top of the piece, with runs of blood below and the bone showing.
void PaintTornEnd(Canvas& cell, int seed) {
  const auto onSuit = cell.OnPaintOnly();
  const float depth = std::min(4.5f, cell.Height() * 0.35f);
  cell.Fill(Box(-6, 0, 12, depth), Ink::Vertical(1, depth, Flesh, Blood));
  Dice dice(seed);
  for (const float x : {-2.2f, 0.0f, 2.2f}) {
    cell.Stroke(Line({{x, depth}, {x, depth * dice.Roll(1.1f, 2.4f)}}), Blood, 1.5f);
  }
  cell.Fill(Ellipse({0, 1.4f}, {1.1f, 1.5f}), White);
}

void PaintCutFace(Canvas& cell) {
  const auto onSuit = cell.OnPaintOnly();
  const Vector2 radii = cell.Size() * Vector2(0.27f, 0.36f);
  const auto centred = cell.At({cell.Width() * 0.42f, cell.Centre().y});
  cell.Fill(Box(-radii.x, -radii.y, 2 * radii.x, 2 * radii.y, radii.x), Blood);
  cell.Stroke(Line({radii * Vector2(-0.2f, -0.7f), radii * Vector2(0.45f, -0.3f),
                    radii * Vector2(-0.45f, 0.1f), radii * Vector2(0.3f, 0.6f)}),
              Flesh, 1.8f);
}

void PaintPart(Canvas& cell, const Part& part) {
  PaintFitted(cell, part);
  const bool isHead = part.Cell == Art::Head || part.Cell == Art::HalfHead;
  if (!isHead) DarkenEnds(cell);
  if (part.Cut == Wound::None) return;
  if (part.Cut == Wound::Lengthwise) return PaintCutFace(cell);
  const bool isTop = part.Cut == Wound::Top;
  const auto atEnd = cell.At(Vector2(part.BoneX, isTop ? 0 : cell.Height()), isTop ? 0 : Pi);
  PaintTornEnd(cell, part.Cell.X);
}

}  // namespace

void PaintRagdoll(Canvas& sheet) {
  using enum Wound;
  const Part parts[] = {
      {Art::Head, DeadHelmet()},
      {Art::Torso, suit::PlainTrunk()},
      {Art::UpperArm, suit::UpperArm(), None, Side::Near, Art::UpperArmBoneX},
      {Art::Forearm, suit::Forearm()},
      {Art::Hand, suit::Glove()},
      {Art::Limb, suit::UpperArm(), None, Side::Far},
      {Art::Thigh, suit::Thigh()},
      {Art::Shin, suit::Shin()},
      {Art::Foot, suit::PlainBoot()},
      {Art::CutUpperArm, suit::UpperArm(), Top, Side::Near, Art::UpperArmBoneX},
      {Art::CutUpperArm2, suit::UpperArm(), Top, Side::Far},
      {Art::CutThigh, suit::Thigh(), Top},
      {Art::CutLowerTorso, suit::PlainTrunk(), Bottom},
      {Art::Waist, suit::PlainTrunk(), Top},
      {Art::Chip, suit::Neck(), Bottom},
      {Art::HalfHead, suit::Helmet(1, 0.6f), Lengthwise},
      {Art::HalfUpperTorso, suit::PlainTrunk(), Lengthwise},
      {Art::HalfLowerTorso, suit::PlainTrunk(), Lengthwise},
  };
  for (const Part& part : parts)
    sheet.Cell(part.Cell, [&](Canvas& cell) { PaintPart(cell, part); });
}

}  // namespace tarn::bake
