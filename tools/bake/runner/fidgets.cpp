// What the runner does while it is kept waiting.
#include "bake/paint/ink.h"
#include "bake/runner/moves.h"
#include "shell/art/runner_clips.h"

namespace tarn::bake::moves {

// One breath. It is nearly out by frame 27, where the world cards cut to a fidget.
Pose Idle(float frame) {
  // A whole turn over the clip: the frame after the last would be at 2π, which is frame 0 again,
  // so the ripples join up when the clip repeats.
  const float phase = TwoPi * frame / RunnerClips::Idle.FrameCount;
  // One ramp rises over frames 0 to 12 and the other falls from 13 to 29, so their product is a
  // single swell that is gone at both ends.
  const float breath = Ramp(0, 12, frame) * Ramp(29, 13, frame);
  // The head, arms and scarf follow two or three frames behind the hips and chest.
  const float lateBreath = Ramp(2, 15, frame) * Ramp(31, 16, frame);
  Pose pose;
  // Up is negative, so a full breath takes the hips from -51.2 to -52.1. The feet are posed on
  // their own and stay planted.
  pose.Hip.y -= 0.9f * breath;
  pose.Curl -= 0.11f * breath;
  pose.Nod -= 0.08f * lateBreath;
  pose.NearArm = {pose.NearArm.Swing - 0.06f * lateBreath, pose.NearArm.Bend + 0.16f * lateBreath};
  pose.FarArm.Bend += 0.14f * lateBreath;
  pose.Scarf += 0.14f * lateBreath;
  // This pose does not go through Perform, so it has to set the ripples' phase itself.
  pose.Ripple = phase;
  return pose;
}

// Peers ahead from under a hand, then checks behind. The first world card skips frame 8.
Pose LookAround(float frame) {
  // Fields left out keep the default Pose's values. Only the lean and nod differ between these
  // keys, so the raised hand keeps its place by the shoulder: 18 ahead and 19 above, which
  // Reaching turns into a swing of 1.75 and a bend of 1.31.
  const auto peering = [](float lean, float nod) {
    return Pose{.Hip = {1, -51.6f},
                .Lean = lean,
                .Curl = 0.1f,
                .Nod = nod,
                .Visor = 0.6f,
                .NearLeg = {-10, 0, 0.35f},
                .NearArm = {-0.95f, 1.3f},
                .FarArm = Reaching({18, -19}, -1.7f),
                .Scarf = 1.05f};
  };
  const auto glancing = [](float gaze, float visor) {
    return Pose{.Hip = {-2, -50.5f},
                .Lean = -0.03f,
                .Curl = -0.1f,
                .Gaze = gaze,
                .Visor = visor,
                .NearArm = {-0.6f, 0.6f},
                .FarArm = {0.15f, 0.9f}};
  };
  // An empty key is the default Pose, so the clip starts and ends at ease. The gaze goes from 0.5
  // to -0.9 through 0, which turns the face past the viewer. The visor's dip to 0.15 at frame 21,
  // between two full keys, is a blink.
  return Perform({{0, {}},
                  {3, {.Lean = 0.1f, .FarArm = {0.6f, 1.9f}}},
                  {6, peering(0.2f, -0.05f)},
                  {10, peering(0.23f, -0.1f)},
                  {13, peering(0.25f, 0.12f)},
                  {15.5f, {.Lean = 0.12f, .Gaze = 0.5f, .FarArm = {0.7f, 1.8f}}},
                  {18, glancing(-0.9f, 1)},
                  {20, glancing(-1, 1)},
                  {21, glancing(-1, 0.15f)},
                  {22, glancing(-1, 1)},
                  {24, glancing(-0.9f, 1)},
                  {29, {}}},
                 frame, 1);
}

// The visor sputters out, and two knocks on the helmet bring it back.
Pose MendVisor(float frame) {
  const auto puzzled = [](float visor) { return Pose{.Nod = 0.12f, .Gaze = 0.7f, .Visor = visor}; };
  // The chest gives a third as much as the head: a nod of -0.3 brings the curl to -0.02.
  const auto knocking = [](Vector2 wrist, float nod, float visor) {
    return Pose{.Curl = 0.08f + nod / 3,
                .Nod = nod,
                .Gaze = 0.5f,
                .Visor = visor,
                .FarArm = Reaching(wrist, 0.3f)};
  };
  // Both are offsets from the shoulder, so the fist also moves with the chest. A blow carries it
  // 12 back and 5 up.
  constexpr Vector2 Raised{25, -9};
  constexpr Vector2 Struck{13, -14};
  // The first knock lights the visor only to 0.4, and it dies again by 12. The equal keys at 12
  // and 13 hold the fist still before the second blow.
  return Perform({{0, {}},
                  {2, puzzled(0.1f)},
                  {3, puzzled(0.9f)},
                  {4, puzzled(0)},
                  {6, knocking({18, 8}, 0.2f, 0)},
                  {8, knocking(Raised, 0.25f, 0)},
                  {10, knocking(Struck, -0.15f, 0.4f)},
                  {12, knocking(Raised, 0.2f, 0)},
                  {13, knocking(Raised, 0.2f, 0)},
                  {14, knocking(Struck, -0.3f, 1)},
                  {17, knocking({20, -2}, -0.05f, 1)},
                  {23, {}}},
                 frame, 1);
}

// Arches its back, touches its toes, and bounces twice like a boxer.
Pose LimberUp(float frame) {
  // One number bends the whole back. At 0.2 the chest tips 0.4 backward, lean and curl together,
  // and the head 0.44.
  const auto arched = [](float arch) {
    return Pose{.Hip = {4, -50.5f},
                .Lean = -arch,
                .Curl = -arch,
                .Nod = -2.2f * arch,
                .Visor = 0.3f,
                .NearArm = {-0.75f, 1.55f},
                .FarArm = {-0.55f, 1.45f},
                .Scarf = 1};
  };
  // At a lean of 1.45 the chest is 2 rad from upright, well past level. The hips go back to -12 to
  // balance it.
  const auto folded = [](float lean) {
    return Pose{.Hip = {-12, -49.5f},
                .Lean = lean,
                .Curl = 0.55f,
                .Nod = lean + 0.3f,
                .NearArm = {-0.2f, 0.1f},
                .FarArm = {-0.05f, 0.1f},
                .Scarf = 1.85f};
  };
  // The feet keep the default stance's X, so they leave the ground straight up and come down where
  // they were.
  const auto bouncing = [](float hipY, float lift) {
    const float pitch = lift / 4;
    return Pose{.Hip = {-1, hipY},
                .Lean = 0.1f,
                .Curl = 0.1f,
                .Nod = 0.1f,
                .NearLeg = {Pose().NearLeg.X, lift, pitch},
                .FarLeg = {Pose().FarLeg.X, lift, pitch},
                .NearArm = {-0.15f, 2.1f - lift / 10},
                .FarArm = {0.4f, 2 - lift / 10},
                .Scarf = 1.35f - lift / 6,
                .Flutter = 0.35f};
  };
  return Perform({{0, {}},
                  {5, arched(0.2f)},
                  {9, arched(0.27f)},
                  {15, folded(1.45f)},
                  {17, folded(1.3f)},
                  {19, folded(1.5f)},
                  {25, bouncing(-45, 0)},
                  {27, bouncing(-56.5f, 2.5f)},
                  {29, bouncing(-45, 0)},
                  {31, bouncing(-56.5f, 2.5f)},
                  {33, bouncing(-47, 0)},
                  {37, {}}},
                 frame, 2);
}

}  // namespace tarn::bake::moves
