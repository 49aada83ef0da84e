// Where the blades, spikes and lasers lie on their sheets, and what each picture shows.
#pragma once

#include <array>

#include "shell/art/picture.h"

namespace tarn::HazardArt {

// On the hazard sheet.

// A round saw after 0, 1 and 2 kills: clean, spattered, drenched. It turns about its centre by two
// radians or more a frame, so it must look alike at every angle.
using BladePictures = std::array<Rectangle, 3>;

// Their teeth reach the picture's edge; they kill within 40, 58 and 64 px of the centre.
inline constexpr BladePictures SmallBlades{
    {{404, 0, 96, 96}, {276, 321, 96, 96}, {406, 98, 96, 96}}};
inline constexpr BladePictures MediumBlades{
    {{146, 191, 128, 128}, {146, 321, 128, 128}, {276, 191, 128, 128}}};
inline constexpr BladePictures LargeBlades{
    {{258, 45, 144, 144}, {0, 176, 144, 144}, {0, 322, 144, 144}}};

// A round bolt head that covers the axis of a small blade and does not turn.
inline constexpr Rectangle Hub{359, 0, 27, 27};

// A harmless arm that points right, drawn over its blade, with a bearing at the pivot and another
// at the blade's axle, `Length` to the right of it.
struct Arm {
  Rectangle Source;
  Vector2 Pivot;  // from the source's top left
  float Length;   // px
};
inline constexpr Arm SmallArm{{0, 147, 219, 27}, {13.5f, 13.5f}, 192};
inline constexpr Arm LargeArm{{0, 0, 357, 43}, {12.5f, 21.5f}, 320};

// The front of a wall that advances to the right, drawn over a small blade whose axle is at
// (71, 128). The left edge is opaque and joins a black mass; leave the blade's front half clear.
inline constexpr Rectangle WallFront{406, 196, 84, 256};

// The top of a floor that rises, drawn over a medium blade whose axle is at (128, 17). The bottom
// edge is opaque and joins a black mass; leave the blade's upper half clear.
inline constexpr Rectangle FloorFront{0, 45, 256, 100};

// One opaque texel, stretched over those black masses. Paint its neighbours too, or the edges fade.
inline constexpr Rectangle Fill{0, 140, 1, 1};

// On the entity sheet.

// A whole cell: spikes that hang from the ceiling, clean and then bloody. The top 23 rows kill, so
// only thin points and drips go below them.
inline constexpr std::array<Rectangle, 2> CeilingSpikes{{{420, 324, 64, 48}, {420, 373, 64, 48}}};

// Spikes that stand on the floor, side by side without a seam. All of it kills.
inline constexpr Rectangle FloorSpikes{0, 476, 64, 19};

// On the tile sheet.

// Emitters turn about their centre, and their beams run out from under them, so the middle is
// opaque. The bodies are harmless. Muzzles lie 34 px from the centre; a single one points right.
inline constexpr Rectangle CrossEmitter{396, 338, 80, 80};   // muzzles on all four sides
inline constexpr Rectangle PairEmitter{314, 338, 80, 80};    // muzzles left and right
inline constexpr Rectangle PatrolEmitter{232, 338, 80, 80};  // a hovering drone, 48 px across

// Set into a wall whose face is at x = 44: a nozzle that juts out to the right, lit and dark.
inline constexpr Rectangle PulseEmitterOn{68, 338, 80, 80};
inline constexpr Rectangle PulseEmitterOff{150, 338, 80, 80};

// Two cross-sections of a beam, shown in turn: a thin hot core, which kills, in a soft halo. They
// are stretched lengthwise, so paint the columns on both sides of each alike.
inline constexpr std::array<Rectangle, 2> Beams{{{3, 362, 1, 32}, {8, 362, 1, 32}}};

// A round hot spot, centred where a beam strikes.
inline constexpr Rectangle BeamGlow{32, 362, 14, 14};

}  // namespace tarn::HazardArt
