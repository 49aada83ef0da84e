// The time and frame of a running clip, and the gates that decide when animations move.
#pragma once

#include <optional>

#include "shell/prelude.h"

namespace tarn {

// What a strip and a character clip have in common.
struct ClipTiming {
  float FrameTime = 0;  // seconds; may be changed while the clip runs
  bool IsLooping = false;
  int FrameCount = 1;
};

struct FrameClock {
  int FrameIndex = 0;
  float Time = 0;  // seconds toward the next step
  bool IsReversed = false;

  // Time passes in play unless a kill is being staged or the owner holds the clip, and outside
  // play only on screens that ask for it.
  void Advance(const GameTime& time, bool hold);

  // A world card's clip moves while its page is shown, and otherwise rests on its first frame.
  void ApplyPageGate(const GameTime& time, std::optional<int> page);

  void StepFrames(const ClipTiming& clip);
};

}  // namespace tarn
