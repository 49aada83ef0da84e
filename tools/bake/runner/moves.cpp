// Running, jumping, and coming and going.
#include "bake/runner/moves.h"

#include <array>

#include "shell/art/runner_clips.h"

namespace tarn::bake::moves {
namespace {

// The table below has 16 rows. A smaller count would not compile, and a larger one would fill up
// with default legs. It should also be even, since the far side runs RunFrames / 2 behind.
constexpr int RunFrames = RunnerClips::Run.FrameCount;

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

// Takes any frame, also negative or past the end. In C++ the remainder of a negative number is
// negative, so it is shifted up and taken again. For -0.5, whole is -1, the rows are 15 and 0 and
// t is 0.5, which gives an X of 25.5 and a lift of 2.
Leg StridingLeg(float frame) {
  const int whole = FloorToInt(frame);
  const Leg& from = Stride[(whole % RunFrames + RunFrames) % RunFrames];
  const Leg& to = Stride[((whole + 1) % RunFrames + RunFrames) % RunFrames];
  const float t = frame - whole;
  return {Lerp(from.X, to.X, t), Lerp(from.Lift, to.Lift, t), Lerp(from.Pitch, to.Pitch, t)};
}

// It swings against the leg on its own side, and the forearm follows a little late.
Arm PumpingArm(float frame) {
  // At frame 4 the swing is at its most forward, 0.8, while the leg of that side is far back at
  // -39. The 0.6 delays the forearm by about a frame and a half.
  const float phase = TwoPi * (frame - 4) / RunFrames;
  return {-0.3f + 1.1f * std::cos(phase), 1.4f + 0.4f * std::cos(phase - 0.6f)};
}

// The lifts of 23 and 25 pull the feet up towards hips that are themselves lowered to -46.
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

Pose Turned(Pose pose, float spin) {
  pose.Spin = spin;
  return pose;
}

}  // namespace

// The keys must be in order of frame and span more than one frame, because the phase divides by
// that span. ScarfCurl and Ripple are worked out here, so whatever a key holds for them is lost,
// as with the ripple in a key made by Run.
Pose Perform(const std::vector<Key>& keys, float frame, int ripples, float lag) {
  const float first = keys.front().Frame;
  const float last = keys.back().Frame;
  Pose pose = PoseAt(keys, frame);
  // The tip catches up towards the end, so that the next clip finds it in place.
  const Pose earlier = PoseAt(keys, frame - Clamp(last - frame, 0, lag));
  // The scarf's angle is measured on the figure, which turns with Spin, so both count towards how
  // far the tip lags. In a clip that ends at 7 with a lag of 1.5, frame 6.5 looks back only 0.5,
  // and frame 7 not at all, which leaves a curl of 0.
  pose.ScarfCurl = earlier.Scarf + earlier.Spin - pose.Scarf - pose.Spin;
  // The number of ripples is whole, so the last key's phase amounts to 0 again, where the next
  // clip's ripples begin.
  pose.Ripple = TwoPi * ripples * (frame - first) / (last - first);
  return pose;
}

Pose Run(float frame) {
  // Two steps to a clip, one for each foot, so this goes round once every 8 frames.
  const float step = 2 * TwoPi * frame / RunFrames;
  const float sink = std::cos(step - 1);  // deepest just after a foot lands
  // Down is positive, so the hips range from -51.4 to -45, lowest about 1.3 frames after a foot
  // lands. The curl and nod peak about one and two frames later, and the jolt seems to travel up
  // the spine.
  return {.Hip = {-2, -48.2f + 3.2f * sink},
          .Lean = 0.36f + 0.03f * sink,
          .Curl = 0.14f + 0.06f * std::cos(step - 1.8f),
          .Nod = 0.1f + 0.05f * std::cos(step - 2.4f),
          .NearLeg = StridingLeg(frame),
          .FarLeg = StridingLeg(frame + RunFrames / 2),
          .NearArm = PumpingArm(frame),
          .FarArm = PumpingArm(frame + RunFrames / 2),
          .Scarf = 1.72f + 0.08f * std::cos(step),
          .Flutter = 0.42f,
          .Ripple = step};
}

// The last two keys are the run itself, at 14.5 and then at 0, which is the same as 16. That lets
// the clip arrive in mid-stride and hand over to Run(0).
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

// With only two keys, every value eases from rest to rest. No ripples are asked for, so the phase
// stays at 0 while the scarf drops.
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

// The legs open again by 12, at a spin of 5.85, and only the last 0.43 rad is left for the four
// frames that settle into the fall.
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

// The arms go out to both sides, -1.55 and 1.2, and the scarf streams up past level at 2.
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

// The hips are lowest at 1.2, just after contact, and the visor narrows to half with the shock.
// The final empty key is the default Pose.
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

// It hangs limp while the monitor draws it, wakes, drops, and lands on one hand.
Pose Enter(float frame) {
  // One number spreads both arms. The near foot's lift of -5 is not under the ground, because Rise
  // lifts the whole figure by at least 22.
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
  // The near arm hangs almost straight while the other is flung back. With the hips at -23 the
  // near wrist is about 8 above the ground, so that hand takes the landing.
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
  // The fall's own pose, 12 up on the frame before touchdown. The next key leaves Rise at 0, so
  // the drop gathers speed: 18 over two frames, then 12 in one.
  Pose dropping = Fall();
  dropping.Rise = 12;
  // The keys have to stay in order, so TouchdownFrame must be above 21 and below 24. The visor
  // goes from dark to full between 16 and 18, as the head comes up.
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
  // The far arm's bend is whatever is left of 2.7, so the forearm points up at the same angle
  // however the upper arm swings. A reach of 2.4 bends it by 0.3 and one of 1.5 by 1.2.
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
  // The drop in reach at 10 and its return at 12 make a single pump of the fist. The clip ends
  // still lifted by 22, without a key that brings it down or back to ease.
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
