/*
 * Describes the parts of the suit and paints a set of them as one body. A part is an outline with
 * a painter for its trim, and nothing is drawn until PaintPieces gets the parts with their joints
 * and angles. It goes through the whole list once for the rims, again for the fills and a third
 * time for the trim. The fills hide the rims wherever parts overlap, so the light is left only
 * around the body as a whole.
 */
#include "bake/runner/suit.h"

#include "bake/paint/palette.h"
#include "bake/runner/pose.h"

namespace tarn::bake {
namespace {

using namespace palette;

constexpr float HelmetRadius = 10.2f;
constexpr float RimWidth = 0.7f;
constexpr Vector2 RimShift{0, -0.3f};  // towards the lamps

// A limb with round ends, given its radii, that swells a third of the way down.
Shape Spindle(float length, float top, float swell, float bottom) {
  // The round ends reach past the joints by their radii, so a neck of length 4 is 8.6 tall. The
  // curve handles on both sides of the swell are vertical, which keeps the outline free of a kink
  // there.
  const float third = length / 3;
  return Shape()
      .ArcTo({0, 0}, top, Pi, TwoPi)
      .CurveTo({top, third * 0.3f}, {swell, third * 0.5f}, {swell, third})
      .CurveTo({swell, third * 1.7f}, {bottom, third * 2.4f}, {bottom, length})
      .ArcTo({0, length}, bottom, 0, Pi)
      .CurveTo({-bottom, third * 2.4f}, {-swell, third * 1.7f}, {-swell, third})
      .CurveTo({-swell, third * 0.5f}, {-top, third * 0.3f}, {-top, 0})
      .Close();
}

// Wider than the parts that use it, and cut to their outlines by PaintPieces.
Painter Band(float y, float height, Rgba colour) {
  return [=](Canvas& canvas) { canvas.Fill(Box(-8, y, 16, height), colour); };
}

void PaintVisor(Canvas& canvas, float gaze, float lit) {
  // At a gaze of 1 the visor moves 6.6 to the right and would reach 15.2, but the helmet's outline
  // cuts it off at 10.2.
  const float x = suit::VisorTravel * gaze;
  const auto slit = [x](float halfWidth, float halfHeight) {
    return Box(x - halfWidth, -0.4f - halfHeight, 2 * halfWidth, 2 * halfHeight, halfHeight);
  };
  canvas.Fill(slit(8.6f, 5.3f), Black);
  canvas.Fill(slit(7.6f, 4.3f), Mix(SignalDeep, Black, 0.45f));
  // Only the height follows `lit`, so a failing light shrinks to a line while the dim glass behind
  // it keeps its size.
  canvas.Fill(slit(7.6f, 4.3f * lit), Signal);
  canvas.Fill(slit(6.2f, 2.9f * lit).Moved({0.5f * gaze, -0.4f}), White);
}

}  // namespace

namespace suit {

Piece Helmet(float gaze, float visor) {
  return {Circle({0, 0}, HelmetRadius), [=](Canvas& canvas) {
            canvas.Flood(Ink::Radial({0, -7}, 10, {{0, Steel}, {1, Steel.Faded(0)}}));
            for (const float side : {-1.0f, 1.0f}) {
              // Facing the viewer, both ears lie across the edge of the helmet and just their
              // inner rims show. At a gaze of 1, one has left the outline and the other is in full
              // view at -5.2.
              const Vector2 ear{VisorTravel * gaze + side * 11.8f, 0.6f};
              canvas.Stroke(Circle(ear, 1.9f), SteelLight, 1);
            }
            PaintVisor(canvas, gaze, visor);
          }};
}

Piece Neck() { return {Spindle(4, 2.3f, 2.3f, 2.3f)}; }

Piece Chest() {
  return {Spindle(bones::Chest, 4.4f, 6.8f, 4.3f), [](Canvas& canvas) {
            canvas.Stroke(Line({{1, -3}, {4, 6}, {2, 19}}), Steel, 1.8f);
          }};
}

Piece Belly() {
  return {Spindle(bones::Belly, 4.3f, 4.1f, 4.8f), [](Canvas& canvas) {
            Band(8, 2.6f, SteelLight)(canvas);
            canvas.Fill(Box(2, 8, 3, 2.6f), SteelShine);
          }};
}

Piece UpperArm() { return {Spindle(bones::UpperArm, 3.1f, 2.8f, 2.1f)}; }
Piece Forearm() { return {Spindle(bones::Forearm, 2.1f, 2.7f, 2.5f), Band(11, 2, Signal)}; }
Piece Glove() { return {Spindle(4, 2.3f, 3.2f, 2.9f)}; }
Piece Thigh() { return {Spindle(bones::Thigh, 4.2f, 4.1f, 2.8f)}; }
Piece Shin() { return {Spindle(bones::Shin, 2.8f, 3.4f, 2.8f), Band(15, 1.8f, SteelLight)}; }

Piece Boot() {
  return {Shape()
              .MoveTo({-2.6f, -1})
              .LineTo({2.4f, -1.6f})
              .CurveTo({4, 0.4f}, {9.5f, -0.2f}, {9.8f, 3.2f})
              .LineTo({9, 4.4f})
              .LineTo({-2.6f, 4.4f})
              .LineTo({-3.4f, 3.2f})
              .Close()};
}

Piece PlainTrunk() { return {Box(-4, -2, 8, 20, 2.8f), Band(9, 2, Steel)}; }
Piece PlainBoot() { return {Spindle(7, 2.9f, 2.9f, 2.3f)}; }

}  // namespace suit

void PaintPieces(Canvas& canvas, const std::vector<Piece>& pieces, Side side) {
  const bool isNear = side == Side::Near;
  const Rgba rim = isNear ? SteelShine : Mix(SteelLight, SteelShine, 0.4f);
  for (const Piece& piece : pieces) {
    // The shift is added to the joint, outside the rotation, so the light comes from above at
    // whatever angle the piece hangs.
    const auto placed = canvas.At(piece.Joint + RimShift, -piece.Angle);
    // A stroke is centred on its outline and the fill covers the inner half, hence twice the
    // width.
    canvas.Stroke(piece.Outline, rim, 2 * RimWidth);
  }
  for (const Piece& piece : pieces) {
    const auto placed = canvas.At(piece.Joint, -piece.Angle);
    canvas.Fill(piece.Outline, isNear ? Mix(Outline, SteelDark, 0.6f) : Outline);
  }
  for (const Piece& piece : pieces) {
    const auto placed = canvas.At(piece.Joint, -piece.Angle);
    const auto inside = canvas.Inside(piece.Outline);
    piece.Trim(canvas);
    // Still clipped to the piece, so this dims the trim of a far limb and not what lies around it.
    if (!isNear) canvas.Flood(Outline.Faded(0.4f));
  }
}

}  // namespace tarn::bake
