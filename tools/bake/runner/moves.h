// The runner's pose at any frame of each clip, whole or not. Each clip starts from the pose that
// the one before it ends in; shell/art/runner_clips.h says which follows which.
#pragma once

#include "bake/runner/pose.h"

namespace tarn::bake::moves {

using Move = Pose (*)(float frame);

// Standing.
Pose Idle(float frame);
Pose LookAround(float frame);
Pose MendVisor(float frame);
Pose LimberUp(float frame);

// On the move.
Pose StartRunning(float frame);
Pose Run(float frame);  // a foot lands at 0 and 8, and the stride is widest at 4 and 12
Pose StopRunning(float frame);
Pose TakeOff(float frame = 0);
Pose Somersault(float frame);
Pose Fall(float frame = 0);
Pose LeaveGround(float frame);
Pose Land(float frame);

// Coming and going.
inline constexpr float TouchdownFrame = 23;  // of the entrance
Pose Enter(float frame);
Pose Celebrate(float frame);  // at its height at 8

}  // namespace tarn::bake::moves
