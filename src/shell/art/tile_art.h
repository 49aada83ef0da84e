// The cells that the two grids of a level show. Each is 64 x 48 and drawn from its top left.
#pragma once

#include <array>

#include "shell/prelude.h"

namespace tarn::TileArt {

constexpr Rectangle Cell(int x, int y) { return {x, y, 64, 48}; }

// Stands for "nothing here" in both grids and is never drawn, whatever a sheet holds there.
inline constexpr Rectangle BlankCell = Cell(64, 48);

// On TileSheet: the ground, in front of everything else. All of it must join up without seams.
// A slope is filled like Solid below its diagonal, and is drawn upside down for a ceiling.
inline constexpr Rectangle Solid = Cell(0, 0);              // fills the cell
inline constexpr Rectangle SteepRise = Cell(64, 0);         // (0, 48) to (64, 0)
inline constexpr Rectangle SteepFall = Cell(128, 0);        // (0, 0) to (64, 48)
inline constexpr Rectangle GentleRiseLower = Cell(256, 0);  // (0, 48) to (64, 24)
inline constexpr Rectangle GentleFallLower = Cell(320, 0);  // (0, 24) to (64, 48)
inline constexpr Rectangle GentleRiseUpper = Cell(384, 0);  // (0, 24) to (64, 0)
inline constexpr Rectangle GentleFallUpper = Cell(448, 0);  // (0, 0) to (64, 24)

// A ledge to jump through from below: a deck along the top edge over an open frame. Wall crawlers
// run round the whole cell, so the frame reaches down to the bottom edge.
inline constexpr Rectangle OneWay = Cell(192, 0);

// On LayerSheet: the back wall, opaque and paler than the ground. The three panels are mixed at
// random, so each joins any other on every side.
inline constexpr std::array<Rectangle, 3> WallPanels{Cell(0, 0), Cell(64, 0), Cell(0, 48)};

// Also on LayerSheet: a wall panel with something on it. Pipes run through the middle of the cell
// from edge to edge, so that they join each other.
inline constexpr Rectangle HorizontalPipe = Cell(0, 144);
inline constexpr Rectangle VerticalPipe = Cell(192, 0);
inline constexpr Rectangle PipeValve = Cell(128, 48);  // a hand wheel with stubs to all four edges
inline constexpr Rectangle Vent = Cell(128, 0);  // dark louvres that join into one large recess
inline constexpr Rectangle GaugePanel = Cell(192, 48);
inline constexpr Rectangle Window = Cell(192, 96);  // bright panes that join into one large window
inline constexpr Rectangle Girder = Cell(128, 96);  // an upright lattice that repeats downward

// On ShadeSheet: stretched ten times over the whole view, above the lights, and multiplied into
// the frame. Where it is transparent the frame keeps 60 % of its brightness; white lifts that, and
// black towards the corners makes a vignette.
inline constexpr Rectangle ViewShade{2, 146, 128, 77};

}  // namespace tarn::TileArt
