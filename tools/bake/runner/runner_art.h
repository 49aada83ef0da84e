// The runner's sheets.
#pragma once

#include "bake/bakery.h"

namespace tarn::bake {

void AddRunnerArt(Bakery& bakery);

// One frame each of the two clips in which the monitor draws the runner and wipes it again.
void PaintEntrance(Canvas& frame, int index, Vector2 feet);
void PaintCelebration(Canvas& frame, int index, Vector2 feet);

void PaintRagdoll(Canvas& sheet);

}  // namespace tarn::bake
