// Chance that comes out the same on every machine.
#pragma once

#include <cstdint>

#include "bake/paint/ink.h"

namespace tarn::bake {

// A value from 0 to 1 for each grid point.
constexpr float Hash(int x, int y, int seed = 0) {
  std::uint32_t bits = x * 0x9e3779b1u ^ y * 0x85ebca77u ^ (seed + 1) * 0xc2b2ae3du;
  bits = (bits ^ bits >> 16) * 0x7feb352du;
  bits = (bits ^ bits >> 15) * 0x846ca68bu;
  return ((bits ^ bits >> 16) >> 8) / 16777216.0f;
}

// Rolling hills from 0 to 1, about one unit across.
inline float Noise(Vector2 point, int seed = 0) {
  const int x = FloorToInt(point.x);
  const int y = FloorToInt(point.y);
  const float across = Ramp(0, 1, point.x - x);
  return Lerp(Lerp(Hash(x, y, seed), Hash(x + 1, y, seed), across),
              Lerp(Hash(x, y + 1, seed), Hash(x + 1, y + 1, seed), across),
              Ramp(0, 1, point.y - y));
}

// Roll in separate statements or within braces: a call's arguments are evaluated in any order.
class Dice {
 public:
  explicit Dice(int seed) : seed_(seed) {}

  float Roll(float low, float high) { return Lerp(low, high, Hash(rolls_++, 0, seed_)); }
  Vector2 Within(Vector2 low, Vector2 high) { return {Roll(low.x, high.x), Roll(low.y, high.y)}; }

 private:
  int seed_;
  int rolls_ = 0;
};

}  // namespace tarn::bake
