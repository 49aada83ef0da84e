// The pieces of the runner's diving suit, from which both the living figure and the ragdoll are
// put together. A piece has its upper joint at (0, 0) and hangs straight down.
#pragma once

#include <vector>

#include "bake/paint/canvas.h"

namespace tarn::bake {

struct Piece {
  Shape Outline;
  Painter Trim = [](Canvas&) {};  // kept inside the outline
  Vector2 Joint{};
  float Angle = 0;  // forward from hanging

  Piece At(Vector2 joint, float angle) const { return {Outline, Trim, joint, angle}; }
};

namespace suit {

inline constexpr float VisorTravel = 6.6f;  // from facing the viewer to facing ahead

Piece Helmet(float gaze, float visor);  // as in Pose; about its middle
Piece Neck();
Piece Chest();
Piece Belly();
Piece UpperArm();
Piece Forearm();
Piece Glove();
Piece Thigh();
Piece Shin();
Piece Boot();  // standing flat, toes to the right

// These two look the same facing either way.
Piece PlainTrunk();
Piece PlainBoot();  // toes down

}  // namespace suit

enum class Side { Near, Far };

// Paints the pieces as one body, with a rim of light around them all.
void PaintPieces(Canvas& canvas, const std::vector<Piece>& pieces, Side side = Side::Near);

}  // namespace tarn::bake
