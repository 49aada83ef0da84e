// A stretch of mono sound: the sources it starts from, and what can be done to it.
#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace tarn::bake::sound {

inline constexpr int SampleRate = 44100;

inline int SampleCount(double seconds) {
  return static_cast<int>(std::lround(seconds * SampleRate));
}
float FromDecibels(float decibels);

// A value over the seconds since a sound began. A number is a constant one.
class Curve {
 public:
  Curve(double value) : at_([value](double) { return value; }) {}

  template <typename Function>
  requires std::is_invocable_r_v<double, Function, double> Curve(Function function)
      : at_(function) {}

  double operator()(double seconds) const { return at_(seconds); }

 private:
  std::function<double(double)> at_;
};

// Falls, or rises, toward `to`, closing two thirds of the gap in every `lag` seconds.
Curve Settle(double from, double to, double lag);

// Moves by equal musical intervals, and then stays.
Curve Sweep(double from, double to, double seconds);

enum class Wave { Sine, Triangle, Saw, Square };

// One of the frequencies at which a struck thing rings.
struct Partial {
  double Ratio;
  double Gain;
  double Lag;  // s to fall to a third
};

class Signal {
 public:
  std::vector<float> Samples;

  static Signal Tone(Wave wave, const Curve& hertz, double seconds);
  static Signal Noise(double seconds, int seed = 1);

  // A sine whose phase is shaken, by `depth` radians, by another at `ratio` times its frequency.
  static Signal Fm(double hertz, double ratio, const Curve& depth, double seconds);
  static Signal Ring(double hertz, std::initializer_list<Partial> partials);

  Signal LowPass(const Curve& hertz, double resonance = 0.7) const;
  Signal HighPass(const Curve& hertz, double resonance = 0.7) const;
  Signal BandPass(const Curve& hertz, double resonance) const;

  // Both start and end in silence, so that nothing clicks.
  Signal Struck(double lag, double attack = 0.002) const;
  Signal Held(double attack, double release) const;

  Signal Driven(double amount) const;  // rounded off, as by an overloaded amplifier
  Signal Crushed(double hertz) const;  // sampled coarsely
  Signal After(double seconds) const;

  Signal operator*(const Curve& gain) const;
  Signal operator+(const Signal& other) const;
};

}  // namespace tarn::bake::sound
