/*
 * Makes and shapes sounds as arrays of samples at one fixed rate. The sources fill them through
 * Generate, and the operations return a new signal and leave their input as it was, so calls can
 * be chained. Oscillators and filters keep their state in locals captured by reference, which
 * works because samples are computed strictly in order. Pitch, cutoff and gain are Curves, read at
 * each sample's own time.
 */
#include "bake/sound/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace tarn::bake::sound {
namespace {

constexpr double Turn = 2 * std::numbers::pi;

// `sample` is called with each index and its time, in order.
template <typename Sample>
Signal Generate(std::size_t count, Sample sample) {
  Signal signal;
  signal.Samples.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    signal.Samples[i] = static_cast<float>(sample(i, static_cast<double>(i) / SampleRate));
  }
  return signal;
}

template <typename Change>
Signal Map(const Signal& signal, Change change) {
  return Generate(signal.Samples.size(),
                  [&](std::size_t i, double time) { return change(signal.Samples[i], time); });
}

double Length(const Signal& signal) {
  return static_cast<double>(signal.Samples.size()) / SampleRate;
}

// A saw wave with its jump smoothed over two samples, which keeps high notes from aliasing.
double Saw(double phase, double step) {
  // `step` is the part of a cycle that one sample covers. At phase 0 the smoothing is -1, which
  // makes the value 0, and toward phase 1 it nears 1, which does the same, so both sides of the
  // jump meet in the middle.
  double smoothing = 0;
  if (phase < step) smoothing = -std::pow(1 - phase / step, 2);
  if (phase > 1 - step) smoothing = std::pow(1 + (phase - 1) / step, 2);
  return 2 * phase - 1 - smoothing;
}

double WaveAt(Wave wave, double phase, double step) {
  switch (wave) {
    case Wave::Triangle: return 1 - 4 * std::abs(std::fmod(phase + 0.25, 1.0) - 0.5);
    case Wave::Saw: return Saw(phase, step);
    // Two saws half a cycle apart leave -1 for the first half and 1 for the second, with both
    // edges smoothed.
    case Wave::Square: return Saw(phase, step) - Saw(std::fmod(phase + 0.5, 1.0), step);
    case Wave::Sine: break;
  }
  return std::sin(Turn * phase);
}

struct Bands {
  double Low, Band, High;
};

// A state-variable filter, which stays stable while its frequency moves.
Signal Filter(const Signal& signal, const Curve& hertz, double resonance, double Bands::*output) {
  const double damping = 1 / resonance;
  double first = 0;
  double second = 0;
  return Map(signal, [&](double input, double time) {
    // The cap, 19845 Hz, keeps the tangent finite; it runs off to infinity at half the sample
    // rate.
    const double g = std::tan(Turn / 2 * std::min(hertz(time) / SampleRate, 0.45));
    const double high = (input - (damping + g) * first - second) / (1 + g * (g + damping));
    const double band = g * high + first;
    const double low = g * band + second;
    // The states move on only now, since the three lines above need their old values.
    first = band + g * high;
    second = low + g * band;
    // Scaled by the damping, the band passes its centre at a gain of 1 whatever the resonance.
    return Bands{low, band * damping, high}.*output;
  });
}

}  // namespace

float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

Curve Settle(double from, double to, double lag) {
  return [=](double time) { return to + (from - to) * std::exp(-time / lag); };
}

Curve Sweep(double from, double to, double seconds) {
  // Halfway from 500 to 6500 this gives their geometric mean, about 1803, and not 3500.
  return [=](double time) { return from * std::pow(to / from, std::min(time / seconds, 1.0)); };
}

Signal Signal::Tone(Wave wave, const Curve& hertz, double seconds) {
  double phase = 0;
  return Generate(SampleCount(seconds), [&](std::size_t, double time) {
    const double step = hertz(time) / SampleRate;
    const double value = WaveAt(wave, phase, step);
    // Adding up steps, rather than multiplying frequency by time, keeps the wave unbroken while
    // the pitch moves. The wrap keeps the phase below 1, as Saw needs.
    phase += step;
    phase -= std::floor(phase);
    return value;
  });
}

Signal Signal::Noise(double seconds, int seed) {
  std::mt19937 bits(seed);
  // A 32-bit draw times 2^-31, less 1, runs from -1 to just under 1.
  return Generate(SampleCount(seconds),
                  [&](std::size_t, double) { return static_cast<double>(bits()) * 0x1p-31 - 1; });
}

Signal Signal::Fm(double hertz, double ratio, const Curve& depth, double seconds) {
  return Generate(SampleCount(seconds), [&](std::size_t, double time) {
    const double angle = Turn * hertz * time;
    return std::sin(angle + depth(time) * std::sin(angle * ratio));
  });
}

Signal Signal::Ring(double hertz, std::initializer_list<Partial> partials) {
  Signal sum;
  for (const Partial& partial : partials) {
    // After five lags less than 1% of the tone is left, so it can stop there.
    const Signal tone = Tone(Wave::Sine, hertz * partial.Ratio, 5 * partial.Lag);
    sum = sum + tone.Struck(partial.Lag, 0.001) * partial.Gain;
  }
  return sum;
}

Signal Signal::LowPass(const Curve& hertz, double resonance) const {
  return Filter(*this, hertz, resonance, &Bands::Low);
}

Signal Signal::HighPass(const Curve& hertz, double resonance) const {
  return Filter(*this, hertz, resonance, &Bands::High);
}

Signal Signal::BandPass(const Curve& hertz, double resonance) const {
  return Filter(*this, hertz, resonance, &Bands::Band);
}

Signal Signal::Struck(double lag, double attack) const {
  // The exponential never quite reaches zero, so the last fifth is faded out as well.
  return (*this * Settle(1, 0, lag)).Held(attack, Length(*this) / 5);
}

Signal Signal::Held(double attack, double release) const {
  const double length = Length(*this);
  return *this * [=](double time) {
    // The lower ramp wins, so where attack and release overlap full gain is never reached. The
    // next line rounds the ramp's corners.
    const double ramp = std::min({time / attack, (length - time) / release, 1.0});
    return ramp * ramp * (3 - 2 * ramp);
  };
}

Signal Signal::Driven(double amount) const {
  return Map(*this, [&](double sample, double) { return std::tanh(sample * amount); });
}

Signal Signal::Crushed(double hertz) const {
  const auto stride = static_cast<std::size_t>(SampleRate / hertz);
  // At 11025 Hz the stride is 4, and samples 0 to 3 all repeat sample 0.
  return Generate(Samples.size(), [&](std::size_t i, double) { return Samples[i - i % stride]; });
}

Signal Signal::After(double seconds) const {
  Signal later = *this;
  later.Samples.insert(later.Samples.begin(), SampleCount(seconds), 0.0f);
  return later;
}

Signal Signal::operator*(const Curve& gain) const {
  return Map(*this, [&](double sample, double time) { return sample * gain(time); });
}

Signal Signal::operator+(const Signal& other) const {
  Signal sum = *this;
  // The shorter signal counts as silence past its end, so a sum can start from an empty Signal, as
  // in Ring.
  sum.Samples.resize(std::max(Samples.size(), other.Samples.size()));
  for (std::size_t i = 0; i < other.Samples.size(); ++i) sum.Samples[i] += other.Samples[i];
  return sum;
}

}  // namespace tarn::bake::sound
