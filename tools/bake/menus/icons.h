// The menus' symbols, each drawn within about 16 units of (0, 0).
#pragma once

#include "bake/paint/canvas.h"

namespace tarn::bake {

struct Icon {
  Shape Solid;
  Shape Lines;
};

// The size is the width of 32 units, in px.
void DrawIcon(Canvas& canvas, const Icon& icon, Vector2 centre, float size, const Ink& ink);

namespace icons {

extern const Icon Left, Right, Play, Tick, Minus, Plus, Retry, Link, Help, Power;
extern const Icon Heart, Trophy, Frame, Stopwatch, Hourglass, Padlock, Sliders, Target;
extern const Icon Music, MusicOff, Sound, SoundOff, Pad, Crate;

}  // namespace icons
}  // namespace tarn::bake
