// How the runner arrives in a level, and how it leaves one that it has cleared.
#include "bake/runner/moves.h"

namespace tarn::bake::moves {

// It hangs limp while the monitor draws it, wakes, drops, and lands on one hand.
Pose Enter(float frame) {
  // Both arms take their angle from `spread` with opposite signs, the far one at 0.8 of it, so one
  // number opens them. Curl follows the nod at a quarter: 0.6 gives 0.15.
  const auto adrift = [](float rise, float nod, float visor, float spread) {
    return Pose{.Lean = -0.04f,
                .Curl = nod / 4,
                .Nod = nod,
                .Visor = visor,
                .NearLeg = {-7, -5, 1.2f},
                .FarLeg = {0, 0, 1},
                .NearArm = {-spread, 0.3f},
                .FarArm = {spread * 0.8f, 0.3f},
                .Scarf = 1.1f,
                .Flutter = 0.45f,
                .Rise = rise};
  };
  // The hip goes from -27 to -23 and back to -25 over the three keys that use this, so the body
  // sinks deepest after the touchdown, not at it. The scarf settles meanwhile from 2.5 to 1.3.
  const auto crouched = [](float hipY, float nod, float scarf) {
    return Pose{.Hip = {-9, hipY},
                .Lean = 0.8f,
                .Curl = 0.3f,
                .Nod = nod,
                .NearLeg = {-13, 0, 0.7f},
                .NearArm = {0.1f, 0.2f},
                .FarArm = {-1.7f, 0.4f},
                .Scarf = scarf,
                .Flutter = 0.35f};
  };
  Pose dropping = Fall();
  // Replaces the rise of the falling pose, to lie between the 30 of hanging and the crouch, which
  // sets none.
  dropping.Rise = 12;
  // The drop and the landing are keyed one frame apart, which makes the impact abrupt. Both follow
  // TouchdownFrame, which must keep them between the keys at 20 and 24. The last key is the
  // default pose.
  return Perform(
      {{0, adrift(22, 0.6f, 0, 0.2f)},
       {16, adrift(27, 0.55f, 0, 0.35f)},
       {18, adrift(30, -0.2f, 1, 0.75f)},
       {20, adrift(30, -0.1f, 1, 1)},
       {TouchdownFrame - 1, dropping},
       {TouchdownFrame, crouched(-27, 0.6f, 2.5f)},
       {24, crouched(-23, 0.8f, 2.1f)},
       {27.5f, crouched(-25, 0.05f, 1.3f)},
       {32,
        {.Hip = {-1, -51}, .Curl = -0.14f, .Nod = -0.1f, .NearArm = {-0.6f, 0.8f}, .Scarf = 0.65f}},
       {35, {}}},
      frame, 4);
}

// The last collectible may be taken in mid-air, so nothing here needs the ground.
Pose Celebrate(float frame) {
  // The two values of the far arm add up to 2.7, so a lower `reach` is made up by the second: 2.4
  // goes with 0.3, and 1.5 with 1.2. The nod fades with the gaze, from -0.3 at 1 to -0.12 at 0.4.
  const auto cheering = [](float rise, float reach, float gaze) {
    return Pose{.Hip = {-1, -52},
                .Lean = -0.02f,
                .Curl = -0.16f,
                .Nod = -0.3f * gaze,
                .Gaze = gaze,
                .NearLeg = {5, 22, 0.8f},
                .FarLeg = {-9, 0, 1.2f},
                .NearArm = {-1.1f, 1.6f},
                .FarArm = {reach, 2.7f - reach},
                .Scarf = 1.2f,
                .Flutter = 0.55f,
                .Rise = rise};
  };
  // A dip of the hip from -46 to -34 prepares the leap. The drop in `reach` at frame 10, between
  // two keys of 2.45, pumps the far arm once. The last key still has a rise of 22, so the move
  // ends aloft.
  return Perform({{0,
                   {.Hip = {-4, -46},
                    .Lean = 0.25f,
                    .Curl = 0.1f,
                    .NearLeg = {-12, 2, 0.5f},
                    .NearArm = {-0.6f, 1.2f},
                    .FarArm = {0.2f, 1.4f},
                    .Scarf = 1.4f}},
                  {2,
                   {.Hip = {-7, -34},
                    .Lean = 0.5f,
                    .Curl = 0.3f,
                    .Nod = 0.4f,
                    .Visor = 0.5f,
                    .NearArm = {-0.9f, 1.4f},
                    .FarArm = {-0.2f, 2.2f},
                    .Scarf = 1.5f}},
                  {4.5f, cheering(14, 2.4f, 1)},
                  {8, cheering(20, 2.45f, 0.4f)},
                  {10, cheering(18, 1.5f, 0.3f)},
                  {12, cheering(21, 2.45f, 0.3f)},
                  {19, cheering(22, 2.45f, 0.3f)}},
                 frame, 4);
}

}  // namespace tarn::bake::moves
