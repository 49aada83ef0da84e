// The toothed disc that every saw and spiked wheel is cut from.
#pragma once

#include <span>

#include "bake/paint/canvas.h"

namespace tarn::bake {

struct BladeDesign {
  int Teeth;
  float ToothDepth;  // px
  float Rake;        // where a tooth's point lies along its base: 0.5 is even, 1 a hook
  int Holes;
};

// One blade for each kill count, filling its cell. Its shading is the same at every angle.
void PaintBlades(Canvas& sheet, std::span<const Rectangle> byKills, const BladeDesign& design);

}  // namespace tarn::bake
