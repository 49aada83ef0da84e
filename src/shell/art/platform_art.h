// Where the things that carry or throw the player lie on their sheets, and what each shows.
#pragma once

#include <array>

#include "shell/art/picture.h"

namespace tarn::PlatformArt {

// On the entity sheet.

// The bar of the moving platforms and the lifts, drawn about its centre. The top edge carries.
inline constexpr Rectangle Bar{257, 69, 128, 10};

// The first of two frames, side by side, of a hovering slab that looks ready to give way. The top
// edge carries. The frames alternate quickly while it hovers (thrusters off in the first, lit in
// the second); the first is held while it falls.
inline constexpr int SlabFrameCount = 2;
inline constexpr Rectangle WideSlab{0, 0, 168, 19};
inline constexpr Rectangle NarrowSlab{0, 69, 128, 19};  // gives way three times as soon

// On the object sheet.

// A whole cell: a spring pad that stands on the floor. At rest it is pressed down within
// (6, 12, 51, 36), which throws the player; once triggered its plate is at the top of the cell.
struct Pad {
  Rectangle Idle;
  Rectangle Triggered;
};
inline constexpr Pad LowPad{{65, 59, 64, 48}, {65, 10, 64, 48}};
inline constexpr Pad HighPad{{0, 59, 64, 48}, {0, 10, 64, 48}};  // plainly the stronger

// On the tile sheet.

// The first of eight frames, side by side, of one solid cell of a conveyor. The top edge carries.
// Frame by frame the tread moves 4 px, to the right in the middle and exit pieces and to the left
// in the entry piece (belts play the strips either way). An end piece stands at either end of a
// belt, unflipped, so every piece is square and joins its neighbours on both sides.
inline constexpr int BeltFrameCount = 8;
struct Belt {
  Rectangle Middle;  // small rollers
  Rectangle Exit;    // a large drive wheel
  Rectangle Entry;   // a plain idle wheel
};
inline constexpr Belt HangingBelt{
    {0, 48, 64, 48}, {0, 96, 64, 48}, {0, 144, 64, 48}};  // tread below too
inline constexpr Belt BeddedBelt{
    {0, 192, 64, 48}, {0, 240, 64, 48}, {0, 288, 64, 48}};  // on a housing

}  // namespace tarn::PlatformArt
