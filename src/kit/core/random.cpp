#include "kit/core/random.h"

#include <chrono>
#include <optional>

namespace kit {
namespace {

// Stands in for the clock once the seeds have been fixed.
std::optional<std::uint64_t> fixedSeed;

}  // namespace

Random::Random() : state_(Seeds().NextBits()) {}

Random Random::OfThisMillisecond() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return Random(fixedSeed.value_or(now / std::chrono::milliseconds(1)));
}

void Random::FixDefaultSeeds(std::uint64_t seed) {
  fixedSeed = seed;
  Seeds() = Random(seed);
}

int Random::Next(int low, int limit) {
  if (limit <= low) return low;
  const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(NextBits() % count));
}

float Random::NextFloat() {
  // 24 bits are all that a float holds, so the result never rounds up to 1.
  return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

Random& Random::Seeds() {
  static Random seeds(std::chrono::system_clock::now().time_since_epoch().count());
  return seeds;
}

// SplitMix64.
std::uint64_t Random::NextBits() {
  state_ += 0x9E3779B97F4A7C15;
  std::uint64_t bits = state_;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

}  // namespace kit
