/*
 * Collects elapsed time through two gates, then turns it into frame steps; callers run StepFrames
 * last.
 */
#include "shell/animation/frame_clock.h"

#include <algorithm>

#include "shell/data/game_data.h"

namespace tarn {

void FrameClock::Advance(const GameTime& time, bool hold) {
  const bool isRunning =
      GameData::IsPlaying ? !GameData::LevelEventFreeze && !hold : GameData::AnimateOutsidePlay;
  if (isRunning) Time += time.ElapsedSeconds();
}

void FrameClock::ApplyPageGate(const GameTime& time, std::optional<int> page) {
  if (!GameData::PageGatedAnimations || !page) return;
  if (GameData::MenuPageIndex == *page) {
    Time += time.ElapsedSeconds();
  } else {
    FrameIndex = 0;
  }
}

void FrameClock::StepFrames(const ClipTiming& clip) {
  // Without a positive frame time the loop would never end.
  if (clip.FrameTime <= 0) return;

  const int last = clip.FrameCount - 1;
  // Catches up after a long update: with a frame time of 0.1 and 0.35 collected, it steps three
  // times and keeps about 0.05. A clip that does not loop stays on its end frame but still uses up
  // its time.
  while (Time > clip.FrameTime) {
    Time -= clip.FrameTime;
    if (!clip.IsLooping) {
      FrameIndex = IsReversed ? std::max(FrameIndex - 1, 0) : std::min(FrameIndex + 1, last);
    } else if (IsReversed) {
      FrameIndex = FrameIndex <= 0 ? last : (FrameIndex - 1) % clip.FrameCount;
    } else {
      FrameIndex = (FrameIndex + 1) % clip.FrameCount;
    }
  }
}

}  // namespace tarn
