// Stereo sound, mixed from signals and placed in a room.
#pragma once

#include <array>
#include <vector>

#include "bake/sound/signal.h"

namespace tarn::bake::sound {

class Track {
 public:
  using Frame = std::array<float, 2>;

  // Whatever runs past the end of a loop, echoes too, comes in again at its start: it has no seam.
  static Track Loop(double seconds) { return {SampleCount(seconds), true}; }

  // The signal and, after it, time for its echoes to die.
  static Track Once(const Signal& signal, double tailSeconds);

  const std::vector<Frame>& Frames() const { return frames_; }

  // Pan runs from -1, left, to 1, right.
  void Add(const Signal& signal, double atSeconds, float gain = 1, float pan = 0);
  void Add(const Track& other);

  // Repeats that bounce from side to side.
  Track& Echo(double delaySeconds, float feedback);

  // A concrete hall, in which a sound takes `decaySeconds` to die.
  Track& Reverb(double decaySeconds, float amount);

  // Dips on every beat, which leaves room for the kick drum and makes held notes pulse.
  Track& Pump(double beatSeconds, float depth);

  // Sets the level of the highest sample, in dBFS.
  Track& Normalise(float peak);

  // Sets the mean level, and rounds off whatever would then pass the ceiling. Both are in dBFS.
  Track& Master(float level, float ceiling);

 private:
  Track(int frameCount, bool isLoop) : frames_(frameCount), isLoop_(isLoop) {}

  template <typename Room>
  void AddResponse(Room room);

  std::vector<Frame> frames_;
  bool isLoop_;
};

}  // namespace tarn::bake::sound
