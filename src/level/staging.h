// What sets a few of the game's levels apart from the rest, by level index.
#pragma once

#include <optional>

#include "shell/prelude.h"

namespace tarn {

// A level whose walls close in from both sides; its edge bodies move with them.
inline constexpr int ClosingWallsLevel = 19;

// The only level in which the rising floor is drawn. It keeps no blood over a retry.
inline constexpr int RisingFloorLevel = 25;

// A level that never stops trembling.
inline constexpr int TremblingLevel = 70;

// Unseen walls that keep a ragdoll in the level, in px.
struct EdgeAreas {
  std::optional<Rectangle> A;
  std::optional<Rectangle> B;
};

EdgeAreas EdgeAreasOf(int levelIndex);

// Such a level is shown half a cell further left, with black in the strip that it uncovers.
bool HasOffsetView(int levelIndex);
inline constexpr int OffsetViewShift = 32;  // px

}  // namespace tarn
