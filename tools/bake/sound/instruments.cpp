/*
 * Builds each instrument by chaining sources, filters and envelopes of Signal. The usual path is
 * oscillators or noise, then filtering, then Struck or Held, which bring both ends to silence. The
 * functions share no state and the noise seeds are fixed, so equal Notes give equal samples, which
 * lets PlayVoice render a note once and reuse it.
 */
#include "bake/sound/instruments.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tarn::bake::sound {

using enum Wave;

double Hertz(std::string_view note) {
  // The index in this string is the number of semitones above C, with '_' in place of the black
  // keys: A is at 9.
  const std::size_t letter = std::string_view("C_D_EF_G_A_B").find(note.front());
  if (letter == std::string_view::npos || note.size() < 2) {
    throw std::invalid_argument(std::string(note) + " is not a note");
  }
  const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  // Semitones from A4, the octave being the last character. Bb2 gives 11 - 1 - 9 + 12 * -2 = -23,
  // so about 116.5 Hz.
  const int fromA4 = static_cast<int>(letter) + accidental - 9 + 12 * (note.back() - '4');
  return 440 * std::exp2(fromA4 / 12.0);
}

Signal Bass(Note note) {
  const Signal growl = Signal::Tone(Saw, note.Hertz, note.Seconds) +
                       Signal::Tone(Square, note.Hertz * 2.005, note.Seconds) * 0.25;
  // A saw that rises from -1 has an upside-down sine as its fundamental, hence the negative gain;
  // a positive one would nearly cancel it.
  const Signal body = Signal::Tone(Sine, note.Hertz, note.Seconds) * -0.6;  // in phase with the saw
  return (growl.LowPass(Settle(1700, 330, 0.07), 1.4) + body).Driven(0.9).Held(0.004, 0.03);
}

Signal SoftBass(Note note) {
  return Signal::Fm(note.Hertz, 1, Settle(1.5, 0.7, 0.3), note.Seconds + 0.1)
      .Struck(3, 0.015)
      .Held(0.001, 0.15);
}

Signal Pad(Note note) {
  constexpr double Release = 0.9;
  Signal voices;
  for (const double detune : {0.9947, 1.0004, 1.0059}) {
    voices = voices + Signal::Tone(Saw, note.Hertz * detune, note.Seconds + Release);
  }
  // The release begins 0.2 s before the held time is up and ends 0.9 s after it, so one chord
  // melts into the next.
  return voices.LowPass(Settle(550, 1500, 1.2)).Held(0.4, Release + 0.2) * 0.4;
}

Signal Pluck(Note note) {
  const Signal string = Signal::Tone(Square, note.Hertz, 0.4) * 0.5 +
                        Signal::Tone(Saw, note.Hertz * 1.004, 0.4) * 0.5;
  return string.LowPass(Settle(4200, note.Hertz * 1.4, 0.045), 1.5).Struck(0.11);
}

Signal Lead(Note note) {
  // The vibrato comes in only on longer notes, as a player's would.
  const auto pitch = [note](double detune) -> Curve {
    return [=](double time) {
      // Nothing for the first sixth of a second, then growing to its full 0.6% at half a second;
      // 34 radians a second is about 5.4 swings.
      const double vibrato = 0.006 * std::clamp(time * 3 - 0.5, 0.0, 1.0) * std::sin(time * 34);
      return note.Hertz * detune * (1 + vibrato);
    };
  };
  const double seconds = note.Seconds + 0.06;
  const Signal reeds = Signal::Tone(Saw, pitch(1.003), seconds) * 0.45 +
                       Signal::Tone(Square, pitch(0.4995), seconds) * 0.22 +
                       Signal::Tone(Triangle, pitch(0.998), seconds) * 0.5;
  return (reeds.LowPass(Settle(4200, 2100, 0.18)) * Settle(1, 0.7, 0.25)).Held(0.012, 0.09);
}

Signal Bell(Note note) {
  return Signal::Ring(note.Hertz,
                      {{1, 1, 0.55}, {2.003, 0.3, 0.3}, {3, 0.12, 0.16}, {5.43, 0.08, 0.05}});
}

Signal Piano(Note note) {
  const Signal tine = Signal::Ring(note.Hertz, {{7.02, 0.06, 0.04}});
  return Signal::Fm(note.Hertz, 1, Settle(1.9, 0.4, 0.25), note.Seconds + 0.5).Struck(0.8, 0.004) +
         tine;
}

Signal Kick(Note) {
  const Signal beater = Signal::Noise(0.02).BandPass(2800, 1).Struck(0.004, 0.0005) * 0.5;
  return Signal::Tone(Sine, Settle(170, 49, 0.028), 0.36).Struck(0.1, 0.001).Driven(1.7) + beater;
}

Signal Snare(Note) {
  const Signal wires = Signal::Noise(0.3, 2).HighPass(1300).LowPass(8500).Struck(0.06, 0.001);
  return Signal::Tone(Triangle, Settle(290, 180, 0.02), 0.16).Struck(0.04, 0.001) * 0.8 + wires;
}

Signal Hat(Note note) {
  // The decay follows the held time, so a hat written "x -" rings twice as long as a plain "x".
  return Signal::Noise(note.Seconds, 3).BandPass(9000, 1.4).Struck(note.Seconds / 5, 0.001);
}

Signal Cymbal(Note) {
  const Signal shimmer = Signal::Fm(1830, 1.413, 9, 2.4) * 0.25;
  return (Signal::Noise(2.4, 4) + shimmer)
      .HighPass(4200)
      .LowPass(Settle(13000, 6000, 1))
      .Struck(0.5);
}

Signal Pipe(Note note) {
  return Signal::Ring(
      note.Hertz, {{1, 0.6, 0.13}, {2.756, 0.7, 0.09}, {5.404, 0.4, 0.05}, {8.933, 0.25, 0.02}});
}

Signal Drip(Note note) {
  return Signal::Tone(Sine, Settle(note.Hertz * 0.55, note.Hertz, 0.014), 0.16).Struck(0.028);
}

Signal Steam(Note note) {
  // The attack fills the whole length, so the sound swells until the 30 ms release cuts it off.
  return Signal::Noise(note.Seconds, 5)
      .BandPass(Sweep(500, 6500, note.Seconds), 1.6)
      .Held(note.Seconds, 0.03);
}

}  // namespace tarn::bake::sound
