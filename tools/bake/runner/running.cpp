// The run, and the ways into and out of it.
#include <array>

#include "bake/runner/moves.h"
#include "shell/art/runner_clips.h"

namespace tarn::bake::moves {
namespace {

constexpr int RunFrames = RunnerClips::Run.FrameCount;
// Half a round, which sets the far limbs opposite the near ones. The frame count has to be even,
// or the two halves would not match.
constexpr int FramesPerStep = RunFrames / 2;

// One foot's round. While it is down it moves back as fast as the ground does at top speed.
constexpr std::array<Leg, RunFrames> Stride{{
    {21, 0, -0.15f},
    {3, 0, 0},
    {-15, 0, 0.35f},
    {-30, 0, 1.1f},
    {-39, 11, 1.7f},
    {-40, 22, 2.1f},
    {-34, 30, 2.3f},
    {-24, 33, 2.3f},
    {-14, 30, 2},
    {-4, 25, 1.5f},
    {7, 23, 1},
    {18, 23, 0.6f},
    {29, 22, 0.2f},
    {36, 17, -0.15f},
    {36, 10, -0.35f},
    {30, 4, -0.3f},
}};

Leg StridingLeg(float frame) {
  const int whole = FloorToInt(frame);
  const Leg& from = Stride[(whole % RunFrames + RunFrames) % RunFrames];
  const Leg& to = Stride[((whole + 1) % RunFrames + RunFrames) % RunFrames];
  const float t = frame - whole;
  return {Lerp(from.X, to.X, t), Lerp(from.Lift, to.Lift, t), Lerp(from.Pitch, to.Pitch, t)};
}

// It swings against the leg on its own side, and the forearm follows a little late.
Arm PumpingArm(float frame) {
  // The swing peaks at frame 4, at 0.8, when the leg of that side is almost furthest back.
  const float phase = TwoPi * (frame - 4) / RunFrames;
  return {-0.3f + 1.1f * std::cos(phase), 1.4f + 0.4f * std::cos(phase - 0.6f)};
}

}  // namespace

// A round holds two steps, so `step` makes two full turns in it and the last frame runs on into
// the first. The hip, the curl and the nod use the same wave with growing lags of 1, 1.8 and 2.4,
// so the movement travels up the body. Since y points down, the hip is lowest at -45 and highest
// at -51.4.
Pose Run(float frame) {
  const float step = 2 * TwoPi * frame / RunFrames;
  const float sink = std::cos(step - 1);  // deepest just after a foot lands
  return {.Hip = {-2, -48.2f + 3.2f * sink},
          .Lean = 0.36f + 0.03f * sink,
          .Curl = 0.14f + 0.06f * std::cos(step - 1.8f),
          .Nod = 0.1f + 0.05f * std::cos(step - 2.4f),
          .NearLeg = StridingLeg(frame),
          .FarLeg = StridingLeg(frame + FramesPerStep),
          .NearArm = PumpingArm(frame),
          .FarArm = PumpingArm(frame + FramesPerStep),
          .Scarf = 1.72f + 0.08f * std::cos(step),
          .Flutter = 0.42f,
          .Ripple = step};
}

// The last two keys are poses of the run itself. The near foot comes down from a lift of 7 to the
// ground between them, as it does at the end of the stride.
Pose StartRunning(float frame) {
  return Perform({{-1, {}},
                  {0.8f,
                   {.Hip = {0, -46},
                    .Lean = 0.36f,
                    .Curl = 0.16f,
                    .Nod = 0.2f,
                    .NearLeg = {-3, 11, 0.9f},
                    .FarLeg = {-6, 0, 0.15f},
                    .NearArm = {-0.8f, 1},
                    .FarArm = {0.3f, 1.4f},
                    .Scarf = 1,
                    .Flutter = 0.3f}},
                  {2.6f,
                   {.Hip = {1, -48},
                    .Lean = 0.48f,
                    .Curl = 0.14f,
                    .Nod = 0.2f,
                    .NearLeg = {20, 16, 0.3f},
                    .FarLeg = {-28, 0, 1.1f},
                    .NearArm = {-1.35f, 1},
                    .FarArm = {0.8f, 1.7f},
                    .Scarf = 1.5f,
                    .Flutter = 0.4f}},
                  {4, Run(14.5f)},
                  {5.3f, Run(0)}},
                 frame, 1);
}

// Ends in the default pose, the one that StartRunning sets out from.
Pose StopRunning(float frame) {
  return Perform({{-1,
                   {.Hip = {-2, -46},
                    .Lean = 0.3f,
                    .Curl = 0.1f,
                    .Nod = 0.1f,
                    .NearLeg = {-18, 6, 0.9f},
                    .FarLeg = {16, 0, -0.3f},
                    .NearArm = {-0.5f, 1.5f},
                    .FarArm = {0.2f, 1.5f},
                    .Scarf = 1.5f}},
                  {2.6f, {}}},
                 frame, 0);
}

}  // namespace tarn::bake::moves
