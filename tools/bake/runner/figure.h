// The living runner, for its own sheets and for any picture that it appears in:
//
//   PaintRunner(canvas, moves::Run(4), {200, 300}, 2.5f);
#pragma once

#include "bake/paint/canvas.h"
#include "bake/runner/moves.h"

namespace tarn::bake {

// Paints it facing right with the ground at `feet`. At scale 1 it stands 92 px tall, as in a level.
void PaintRunner(Canvas& canvas, const Pose& pose, Vector2 feet, float scale = 1);

}  // namespace tarn::bake
