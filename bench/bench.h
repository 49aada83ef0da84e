// What the benchmarks share: one game at a time, and a stopwatch.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>

#include "replay/replay.h"
#include "replay/shuttered_device.h"

namespace tarn::bench {

// A game on the real graphics device, made at first use. Its shutter starts closed.
Replay& SharedGame();
ShutteredDevice& SharedDevice();

template <typename Work>
double SecondsTaken(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// With the shutter open, until the device has finished.
template <typename Draw>
double SecondsToPaint(Draw draw) {
  ShutteredDevice& device = SharedDevice();
  device.IsOpen = true;
  const double seconds = SecondsTaken([&] {
    draw();
    device.Device.Finish();
  });
  device.IsOpen = false;
  return seconds;
}

// Runs, in place of the benchmarks, one of the probes that they start as processes of their own.
int RunProbe(std::string_view name);

}  // namespace tarn::bench
