// Where the lamps, chains and wall fittings lie on their sheets, and what each picture shows.
// None of them harms or carries the player, and none may look as if it did.
#pragma once

#include <array>

#include "shell/art/picture.h"

namespace tarn::FixtureArt {

// On the object sheet.

// One upright link of a chain. Links hang 8 px apart and turn about LinkOrigin.
inline constexpr Rectangle Link{195, 37, 6, 10};
inline constexpr Vector2 LinkOrigin{3, 6};

// Both are drawn about their centre and shine downward.
inline constexpr Rectangle TubeLamp{0, 0, 128, 9};     // its chains hold it 12 px from each end
inline constexpr Rectangle ShadeLamp{195, 0, 56, 36};  // its chain holds it by the top's middle

// Whole cells, transparent around the fitting. Pipes meet a cell's edge at its middle.
inline constexpr std::array<Rectangle, 10> Fittings{{
    {130, 0, 64, 48},    // 0: a sign with an arrow to the right; also mirrored
    {0, 108, 64, 48},    // 1: a warning sign
    {0, 157, 64, 48},    // 2: a pipe's elbow from the left edge to the bottom; also mirrored
    {65, 108, 64, 48},   // 3: a level pipe
    {0, 206, 64, 48},    // 4: a sign with an arrow upward; also upside down
    {65, 157, 64, 48},   // 5: an upright pipe
    {130, 98, 64, 48},   // 6: a vent's grille
    {65, 206, 64, 48},   // 7: a camera on a bracket at the left edge; also mirrored
    {130, 147, 64, 48},  // 8: a pipe's elbow from the left edge to the top; also mirrored
    {130, 49, 64, 48},   // 9: a pipe from the left edge that ends in a gauge; also mirrored
}};

// On the layer sheet.

// A wall cell with a round opening that daylight falls through, and the fan that turns in it about
// the cell's centre, no more than 23 px in radius.
inline constexpr Rectangle FanHousing{0, 96, 64, 48};
inline constexpr Rectangle Fan{64, 96, 64, 48};

// On the shade sheet.

// Light that falls from the middle of the top edge: near white, and fading to transparent at the
// other edges. It is drawn four times enlarged onto the grey that the frame is multiplied by.
inline constexpr Rectangle TubeLight{2, 2, 146, 142};  // a wide fan from a source 32 texels long
inline constexpr Rectangle DimTubeLight{132, 147, 56, 36};  // the faint glow of a failing tube
inline constexpr Rectangle ShadeLight{150, 2, 105, 140};    // a cone from a source 12 texels long
inline constexpr Rectangle FanLight{190, 147, 84, 151};     // a shaft; the fan is 9 texels down
inline constexpr Rectangle CeilingLight{0, 4, 146, 138};    // a cut of TubeLight: nothing to paint

}  // namespace tarn::FixtureArt
