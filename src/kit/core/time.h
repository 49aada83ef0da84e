// Time spans in ticks of 100 ns, the time of one update, and the clock behind the game loop.
#pragma once

#include <chrono>
#include <cstdint>

namespace kit {

using namespace std::chrono_literals;

// Starts undefined unless initialised: declare members with `{}`.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr double TotalSeconds(TimeSpan span) { return static_cast<double>(span.count()) * 1e-7; }
constexpr double TotalMilliseconds(TimeSpan span) {
  return static_cast<double>(span.count()) * 1e-4;
}

struct GameTime {
  TimeSpan Total{};
  TimeSpan Elapsed{};

  constexpr float ElapsedSeconds() const { return static_cast<float>(TotalSeconds(Elapsed)); }
  constexpr float ElapsedMilliseconds() const {
    return static_cast<float>(TotalMilliseconds(Elapsed));
  }
};

class Clock {
 public:
  virtual ~Clock() = default;

  // Real time since some fixed moment; never goes back.
  virtual TimeSpan Now() const = 0;
};

}  // namespace kit
