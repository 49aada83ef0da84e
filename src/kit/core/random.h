// A small pseudo-random source that gives the same values for the same seed on every machine.
#pragma once

#include <cstdint>

namespace kit {

class Random {
 public:
  // Differs from run to run, and from every other source made this way.
  Random();
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // Gives the same values as every other source made this way within the same millisecond.
  static Random OfThisMillisecond();

  // Makes the sources constructed without a seed from now on repeat from run to run.
  static void FixDefaultSeeds(std::uint64_t seed);

  int Next(int limit) { return Next(0, limit); }
  int Next(int low, int limit);  // in [low, limit); low if that is empty
  float NextFloat();             // in [0, 1)

 private:
  static Random& Seeds();
  std::uint64_t NextBits();

  std::uint64_t state_;
};

}  // namespace kit
