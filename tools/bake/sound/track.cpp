/*
 * Mixes signals into stereo frames, then treats the whole track in place. A track is either a
 * loop, where a signal past the end wraps to the start, or a one-shot, which drops it. Echo and
 * Reverb hand AddResponse a function that turns a dry frame into a wet one and keeps its state in
 * delay lines. Each effect works on what earlier calls left in the frames, so their order matters:
 * an effect after Normalise or Master changes the level again.
 */
#include "bake/sound/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarn::bake::sound {
namespace {

// As long as any echo here stays audible.
constexpr int LongestTail = 6 * SampleRate;

// Added in feedback paths, so that a dying echo never reaches the very slow subnormal floats.
constexpr float NoiseFloor = 1e-12f;

class DelayLine {
 public:
  // Not explicit, so that Reverb can list its lines as plain seconds.
  DelayLine(double seconds) : samples_(SampleCount(seconds)) {}

  double Seconds() const { return static_cast<double>(samples_.size()) / SampleRate; }
  // The oldest sample, which the next In overwrites, so each step has to call Out before In.
  float Out() const { return samples_[next_]; }

  // Each trip loses some treble, as a sound does at a wall.
  void In(float sample) {
    dulled_ += 0.55f * (sample + NoiseFloor - dulled_);
    samples_[next_] = dulled_;
    if (++next_ == samples_.size()) next_ = 0;
  }

 private:
  std::vector<float> samples_;
  std::size_t next_ = 0;
  float dulled_ = 0;
};

}  // namespace

Track Track::Once(const Signal& signal, double tailSeconds) {
  Track track(static_cast<int>(signal.Samples.size()) + SampleCount(tailSeconds), false);
  track.Add(signal, 0);
  return track;
}

void Track::Add(const Signal& signal, double atSeconds, float gain, float pan) {
  // Constant power: the centre gives each side 0.71 of the gain, and a pan of -1 gives the left
  // all of it and the right none.
  const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
  const Frame gains{gain * std::cos(angle), gain * std::sin(angle)};
  std::size_t at = SampleCount(atSeconds);
  for (const float sample : signal.Samples) {
    if (at >= frames_.size()) {
      if (!isLoop_) return;
      at %= frames_.size();
    }
    for (const int side : {0, 1}) frames_[at][side] += sample * gains[side];
    ++at;
  }
}

void Track::Add(const Track& other) {
  for (std::size_t i = 0; i < std::min(frames_.size(), other.frames_.size()); ++i) {
    for (const int side : {0, 1}) frames_[i][side] += other.frames_[i][side];
  }
}

// `room` takes each frame in turn and returns what the room adds to it.
template <typename Room>
void Track::AddResponse(Room room) {
  if (isLoop_) {
    // The room is still ringing with the end of the loop when its start comes round.
    const auto lead = std::min<std::ptrdiff_t>(LongestTail, std::ssize(frames_));
    // This pass only fills the room's delay lines, so what it returns is dropped.
    for (auto frame = frames_.end() - lead; frame != frames_.end(); ++frame) room(*frame);
  }
  const auto fadeFrames = static_cast<float>(frames_.size()) / 4;
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    const Frame response = room(frames_[i]);
    const auto left = static_cast<float>(frames_.size() - 1 - i);
    // Over the last quarter of a one-shot the response fades out, so that a tail cut short does
    // not click: of 8 frames, the seventh gets half and the eighth none.
    const float fade = isLoop_ ? 1 : std::min(left / fadeFrames, 1.0f);
    for (const int side : {0, 1}) frames_[i][side] += response[side] * fade;
  }
}

Track& Track::Echo(double delaySeconds, float feedback) {
  DelayLine left(delaySeconds);
  DelayLine right(delaySeconds);
  AddResponse([&](Frame frame) {
    const Frame response{left.Out(), right.Out()};
    // Only the left line hears the track, and each line feeds the other. At a feedback of 0.5 a
    // sound returns left at 0.5, right at 0.25 and left at 0.125, less the lost treble.
    left.In(feedback * ((frame[0] + frame[1]) / 2 + response[1]));
    right.In(feedback * response[0]);
    return response;
  });
  return *this;
}

// Eight delays of unrelated lengths, each fed with a reflection of all the others.
Track& Track::Reverb(double decaySeconds, float amount) {
  std::array<DelayLine, 8> lines{0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0617, 0.0713, 0.0839};
  std::array<float, 8> keeps{};
  std::ranges::transform(lines, keeps.begin(), [&](const DelayLine& line) {
    // Spreads a loss of 60 dB over `decaySeconds`: with a 3 s decay, a 0.03 s line loses 0.6 dB on
    // each of its 100 trips.
    return FromDecibels(static_cast<float>(-60 * line.Seconds() / decaySeconds));
  });
  Frame rumble{};  // kept out, since it would only muddy the hall

  AddResponse([&](Frame frame) {
    for (const int side : {0, 1}) rumble[side] += 0.03f * (frame[side] + NoiseFloor - rumble[side]);
    // Summed before any line takes its input, so that all eight mix the same instant.
    float sum = 0;
    for (const DelayLine& line : lines) sum += line.Out();
    Frame response{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::size_t side = i % 2;
      const float out = lines[i].Out();
      response[side] += (i % 4 < 2 ? out : -out) * amount / 2;
      // Taking off a quarter of the sum, 2 / 8 for eight lines, mixes them without changing their
      // total energy, which leaves the decay to `keeps` and the treble loss.
      lines[i].In(frame[side] - rumble[side] + keeps[i] * (out - sum / 4));
    }
    return response;
  });
  return *this;
}

Track& Track::Pump(double beatSeconds, float depth) {
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    const double phase = std::fmod(static_cast<double>(i) / SampleRate / beatSeconds, 1.0);
    // Full level on the beat itself, deepest about 2% of the way in, then a slow recovery. The
    // short ramp down avoids a click.
    const double dip = std::min(phase / 0.02, std::pow(1 - phase, 4));
    for (float& sample : frames_[i]) sample *= 1 - depth * static_cast<float>(dip);
  }
  return *this;
}

Track& Track::Normalise(float peak) {
  float highest = 0;
  for (const Frame& frame : frames_) {
    highest = std::max({highest, std::abs(frame[0]), std::abs(frame[1])});
  }
  const float gain = FromDecibels(peak) / highest;
  for (Frame& frame : frames_) frame = {frame[0] * gain, frame[1] * gain};
  return *this;
}

Track& Track::Master(float level, float ceiling) {
  double energy = 0;
  for (const Frame& frame : frames_) energy += (frame[0] * frame[0] + frame[1] * frame[1]) / 2;
  const auto mean = static_cast<float>(std::sqrt(energy / static_cast<double>(frames_.size())));
  const float gain = FromDecibels(level) / mean;
  const float limit = FromDecibels(ceiling);
  for (Frame& frame : frames_) {
    // Quiet samples pass almost straight through, one that would just reach the limit comes out at
    // 0.76 of it, and none exceeds it.
    for (float& sample : frame) sample = limit * std::tanh(sample * gain / limit);
  }
  return *this;
}

}  // namespace tarn::bake::sound
