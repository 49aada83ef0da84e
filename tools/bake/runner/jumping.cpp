// From leaving the ground to standing on it again.
#include "bake/runner/moves.h"

namespace tarn::bake::moves {
namespace {

// Two keys share this pose and differ only in spin, so the body stays still in its tuck while it
// turns. The hips are 12 behind the pivot and the collar about 8 ahead of it, which keeps the ball
// centred.
Pose Tucked(float spin) {
  return {.Hip = {-12, -46},
          .Lean = 0.4f,
          .Curl = 0.65f,
          .Nod = 1.1f,
          .NearLeg = {-1, 23, 0.9f},
          .FarLeg = {3, 25, 0.7f},
          .NearArm = {-0.75f, 1.35f, 0.5f},
          .FarArm = {-0.6f, 1.35f, 0.5f},
          .Scarf = 1.9f,
          .Flutter = 0.2f,
          .Spin = spin};
}

// Takes its own copy, so a finished pose can be reused as a key at another angle.
Pose Turned(Pose pose, float spin) {
  pose.Spin = spin;
  return pose;
}

}  // namespace

// The frame is ignored: this is a single held pose. Somersault takes it as its first key, so a
// change here carries over to that clip.
Pose TakeOff(float) {
  return {.Hip = {0, -54},
          .Lean = 0.14f,
          .Curl = -0.08f,
          .Nod = -0.18f,
          .NearLeg = {9, 25, 0.8f},
          .FarLeg = {-15, 0, 1.35f},
          .NearArm = {-0.95f, 0.6f},
          .FarArm = {1.35f, 1.15f},
          .Scarf = 0.75f,
          .Flutter = 0.35f};
}

// The first key is at -1, so frame 0 has already moved on from the take-off. The spin only ever
// grows, and the last key is Fall turned by 2π: it looks the same as Fall, but a spin of 0 there
// would unwind the whole turn. The scarf trails by 2 frames, and at 8.5 that leaves its tip a
// little over 1 rad behind.
Pose Somersault(float frame) {
  return Perform({{-1, TakeOff()},
                  {1,
                   {.Hip = {-5, -53},
                    .Lean = 0.3f,
                    .Curl = 0.3f,
                    .Nod = 0.4f,
                    .NearLeg = {6, 25, 0.8f},
                    .FarLeg = {-15, 14, 1.4f},
                    .NearArm = {-0.4f, 1},
                    .FarArm = {0.5f, 1.4f},
                    .Scarf = 1.2f,
                    .Spin = 0.35f}},
                  {3.5f, Tucked(1.6f)},
                  {8.5f, Tucked(4.5f)},
                  {12,
                   {.Hip = {-5, -50},
                    .Lean = 0.2f,
                    .Curl = 0.3f,
                    .Nod = 0.45f,
                    .NearLeg = {5, 6, 0.7f},
                    .FarLeg = {-10, 12, 1.1f},
                    .NearArm = {-0.8f, 0.9f},
                    .FarArm = {0.9f, 0.8f},
                    .Scarf = 2.1f,
                    .Flutter = 0.3f,
                    .Spin = 5.85f}},
                  {16, Turned(Fall(), TwoPi)}},
                 frame, 2, 2);
}

// LeaveGround and Somersault both end in this pose, so either can run into the fall without a
// jump.
Pose Fall(float) {
  return {.Hip = {-2, -51},
          .Lean = 0.08f,
          .Curl = 0.12f,
          .Nod = 0.35f,
          .NearLeg = {11, 3, 0.35f},
          .FarLeg = {-11, 12, 1.05f},
          .NearArm = {-1.55f, 0.75f},
          .FarArm = {1.2f, 1.05f},
          .Scarf = 2,
          .Flutter = 0.35f};
}

// The legs run on for a moment before the arms go out.
Pose LeaveGround(float frame) {
  // From -1 to 1.5 the legs cover run frames 3 to 5, a little slower than the run itself. Frame 0
  // is 0.4 of the way between them.
  return Perform({{-1, Run(3)},
                  {1.5f, Run(5)},
                  {5,
                   {.Hip = {-2, -52},
                    .Lean = 0.16f,
                    .Curl = 0.08f,
                    .Nod = 0.25f,
                    .NearLeg = {-6, 20, 1.3f},
                    .FarLeg = {9, 4, 0.2f},
                    .NearArm = {-0.6f, 1},
                    .FarArm = {0.5f, 1},
                    .Scarf = 1.9f,
                    .Flutter = 0.4f}},
                  {9, Fall()}},
                 frame, 1);
}

// No key sets a leg, so both feet stay at the default stance while the hips sink from -39 to -28
// and come back up. The knees are solved from that when it is painted.
Pose Land(float frame) {
  return Perform({{0,
                   {.Hip = {-5, -39},
                    .Lean = 0.35f,
                    .Curl = 0.2f,
                    .Nod = 0.35f,
                    .NearArm = {-1.1f, 0.7f},
                    .FarArm = {0.7f, 1.1f},
                    .Scarf = 2.1f}},
                  {1.2f,
                   {.Hip = {-9, -28},
                    .Lean = 0.6f,
                    .Curl = 0.35f,
                    .Nod = 0.5f,
                    .Visor = 0.5f,
                    .NearArm = {-0.45f, 0.8f},
                    .FarArm = {0.4f, 0.6f},
                    .Scarf = 1.6f}},
                  {4.5f,
                   {.Hip = {-2, -49},
                    .Lean = 0.12f,
                    .Curl = 0.1f,
                    .Nod = 0.1f,
                    .NearArm = {-0.35f, 0.75f},
                    .Scarf = 0.7f}},
                  {7, {}}},
                 frame, 1);
}

}  // namespace tarn::bake::moves
