/*
 * Blends key poses into the pose at any frame, and finds the angles of two-bone limbs from the
 * point they reach for. Perform has PoseAt ease every float of the pose along its own curve, then
 * adds the scarf's trailing tip and ripples. Reaching finds an arm's upper bone with
 * FirstBoneAngle and reads the forearm off what remains.
 */
#include "bake/runner/pose.h"

#include <algorithm>
#include <array>
#include <bit>
#include <glm/geometric.hpp>

#include "bake/paint/ink.h"

namespace tarn::bake {
namespace {

// A pose is nothing but floats, and each is eased on its own.
using Channels = std::array<float, sizeof(Pose) / sizeof(float)>;

float ValueOf(const Key& key, std::size_t channel) {
  // Works only while Pose is all floats. An int of the same size would still compile, but its bits
  // would be eased as a float.
  return std::bit_cast<Channels>(key.Held)[channel];
}

// The harmonic mean of the slopes on either side keeps the curve between its keys.
float SlopeAt(const std::vector<Key>& keys, std::size_t index, std::size_t channel) {
  if (index == 0 || index + 1 == keys.size()) return 0;
  const auto slope = [&](const Key& from, const Key& to) {
    return (ValueOf(to, channel) - ValueOf(from, channel)) / (to.Frame - from.Frame);
  };
  const float before = slope(keys[index - 1], keys[index]);
  const float after = slope(keys[index], keys[index + 1]);
  // Slopes of 1 and 3 give 1.5. If they differ in sign or one is 0, the curve is flat at the key,
  // so a peak sits exactly on it.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Pose PoseAt(const std::vector<Key>& keys, float frame) {
  if (frame <= keys.front().Frame) return keys.front().Held;
  if (frame >= keys.back().Frame) return keys.back().Held;
  // The first key after the frame. The two returns above make sure that it has a neighbour on
  // either side.
  const std::size_t next = std::ranges::upper_bound(keys, frame, {}, &Key::Frame) - keys.begin();
  const Key& from = keys[next - 1];
  const Key& to = keys[next];
  const float span = to.Frame - from.Frame;
  const float t = (frame - from.Frame) / span;

  Channels eased;
  for (std::size_t channel = 0; channel < eased.size(); ++channel) {
    const float drift =
        (1 - t) * SlopeAt(keys, next - 1, channel) - t * SlopeAt(keys, next, channel);
    // The last term is 0 at both keys and only bends the path between them.
    eased[channel] = Lerp(ValueOf(from, channel), ValueOf(to, channel), Ramp(0, 1, t)) +
                     span * t * (1 - t) * drift;
  }
  return std::bit_cast<Pose>(eased);
}

}  // namespace

Pose Perform(const std::vector<Key>& keys, float frame, int ripples, float lag) {
  const float first = keys.front().Frame;
  const float last = keys.back().Frame;
  Pose pose = PoseAt(keys, frame);
  // The tip catches up towards the end, so that the next clip finds it in place.
  const Pose earlier = PoseAt(keys, frame - Clamp(last - frame, 0, lag));
  pose.ScarfCurl = earlier.Scarf + earlier.Spin - pose.Scarf - pose.Spin;
  pose.Ripple = TwoPi * ripples * (frame - first) / (last - first);
  return pose;
}

float FirstBoneAngle(Vector2 target, float firstLength, float secondLength, float side) {
  const float distance = glm::length(target);
  const float cosine =
      (distance * distance + firstLength * firstLength - secondLength * secondLength) /
      (2 * distance * firstLength);
  // Without the clamp, a point out of reach would make acos return NaN.
  return HangingAngle(target) + side * std::acos(Clamp(cosine, -1, 1));
}

Arm Reaching(Vector2 wrist, float wristAngle) {
  const float swing = FirstBoneAngle(wrist, bones::UpperArm, bones::Forearm, -1);
  const float forearm = HangingAngle(wrist - Hanging(swing) * bones::UpperArm);
  // Angles jump from π to -π straight up. A forearm at -3 and a swing of 1.9 differ by -4.9, which
  // becomes a bend of 1.38.
  return {swing, std::fmod(forearm - swing + TwoPi, TwoPi), wristAngle};
}

}  // namespace tarn::bake
