// The sound effects, each a few layers that are named for what they stand for.
#include <cmath>

#include "bake/sound/instruments.h"
#include "bake/sound/sound_file.h"
#include "bake/sound/sounds.h"
#include "shell/audio/sound_names.h"

namespace tarn::bake::sound {
namespace {

using enum Wave;

// Different seeds give different noise, so that clicks in one sound are not copies of each other.
Signal Click(double hertz, int seed = 1) {
  return Signal::Noise(0.03, seed).BandPass(hertz, 2.5).Struck(0.005, 0.0003) * 2.5;
}

// All the times follow from `lag`: the pitch settles with a third of it and the tone lasts five
// times as long.
Signal Thump(double fromHertz, double toHertz, double lag) {
  return Signal::Tone(Sine, Settle(fromHertz, toHertz, lag / 3), 5 * lag).Struck(lag, 0.001);
}

Signal Air(const Curve& hertz, double lag, double attack = 0.004) {
  return Signal::Noise(attack + 4 * lag, 7).BandPass(hertz, 1.3).Struck(lag, attack) * 2;
}

// A gain that is switched on and off that many times a second.
Curve Flutter(double hertz, double depth) {
  // The tanh squares off the sine but leaves the edges sloped, where a hard switch would add
  // clicks of its own. With a depth of 0.6 the gain starts at 0.7 and then swings between about
  // 0.4 and 1.
  return [=](double time) {
    return 1 - depth * (0.5 + 0.5 * std::tanh(4 * std::sin(time * hertz * 6.283)));
  };
}

Signal Chimes(std::initializer_list<std::string_view> notes, double gapSeconds) {
  Signal chimes;
  double at = 0;
  for (const std::string_view note : notes) {
    chimes = chimes + Bell({Hertz(note)}).After(at);
    at += gapSeconds;
  }
  return chimes;
}

// Two clicks 35 ms apart, and the blades as long again after the second, so the three make an even
// rhythm.
Signal Trap() {
  const Signal ratchet = Click(1900) * 0.6 + Click(2500, 2).After(0.035) * 0.8;
  const Signal blades = Signal::Ring(1240, {{1, 0.3, 0.04}, {1.83, 0.3, 0.06}, {3.37, 0.2, 0.05}}) +
                        Air(Sweep(3200, 7500, 0.1), 0.04) * 0.5 + Thump(260, 110, 0.03) * 0.7;
  return ratchet + blades.After(0.07);
}

Signal Beep() {
  const Signal tone = Signal::Fm(Hertz("A5"), 2, Settle(1.3, 0.25, 0.02), 0.1).Struck(0.05, 0.003);
  return tone + Signal::Tone(Triangle, Hertz("A4"), 0.08).Struck(0.03) * 0.45 + Click(3400) * 0.25;
}

Signal Jump() {
  const Signal spring = Signal::Tone(Triangle, Sweep(130, 330, 0.12), 0.18).Struck(0.06, 0.006);
  const Signal cloth = Air(Sweep(500, 1900, 0.16), 0.05, 0.025);
  return Thump(150, 70, 0.02) * 0.6 + Click(900) * 0.35 + spring * 0.7 + cloth * 0.8;
}

// The clicks start at 0, 16, 40, 72 and 112 ms, so the gaps widen by 8 ms each time. Meanwhile
// they drop from 2300 to 1060 Hz and from full level to 0.4, like something that comes to rest.
Signal BodyDeath() {
  Signal bones;
  for (int i = 0; i < 5; ++i) {
    bones = bones + Click(2300 - 310 * i, 10 + i).After(0.004 * i * (i + 3)) * (1 - 0.15 * i);
  }
  const Signal splash =
      Signal::Noise(0.4, 8).LowPass(Settle(3000, 350, 0.07), 3) * Flutter(37, 0.6);
  return (Thump(160, 44, 0.11) * 1.2 + bones * 0.7 + splash.Struck(0.1) * 1.4).Driven(1.4);
}

// The snow is kept above 900 Hz and the hum below 500, which leaves them apart while the whine
// falls through both ranges.
Signal SignalDeath() {
  const Signal snow = Signal::Noise(0.55, 9).Crushed(7000).HighPass(900) * Flutter(23, 0.8);
  const Signal whine = Signal::Tone(Saw, Sweep(1500, 60, 0.7), 0.8).Crushed(5200).LowPass(3800);
  const Signal hum = Signal::Tone(Square, 50, 0.7).LowPass(500).Held(0.1, 0.4);
  return snow.Struck(0.2) * 0.7 + whine.Struck(0.3, 0.01) * 0.5 + hum * 0.18;
}

Signal Blade() {
  // The motor labours for a moment and recovers.
  const Curve pitch = [](double time) { return 880 - 330 * time * 11 * std::exp(1 - time * 11); };
  // The pitch starts at 880 Hz, dips to 550 after 1/11 s, where the exponential term peaks at 1,
  // and is back near 850 at the end.
  const Signal teeth = Signal::Tone(Saw, pitch, 0.45) + Signal::Noise(0.45, 3) * 0.9;
  const Signal steel = Signal::Ring(2960, {{1, 0.2, 0.13}, {1.52, 0.15, 0.1}, {2.31, 0.1, 0.06}});
  // Driven before it is struck, so the grit stays the same while the sound dies away. The ring of
  // the steel is added afterwards and is not distorted.
  return (teeth.BandPass(2400, 1.1) * Flutter(88, 0.6)).Driven(3).Struck(0.15) + steel;
}

// The speed moves the pitch and the filter together, so a slow tape is dull as well as low: the
// cutoff is 2400 Hz at full speed and 464 Hz at 0.12.
Signal Tape(const Curve& speed, double seconds) {
  Signal chord;
  for (const char* note : {"D3", "A3", "F4"}) {
    const double hertz = Hertz(note);
    chord = chord + Signal::Tone(
                        Saw, [&](double time) { return hertz * speed(time); }, seconds);
  }
  return chord.LowPass([&](double time) { return 200 + 2200 * speed(time); }) * 0.3;
}

Signal TapeKey() { return Click(1500) + Thump(240, 120, 0.02) + Click(2600, 4).After(0.045) * 0.5; }

Signal Pause() { return TapeKey() * 0.8 + Tape(Sweep(1, 0.12, 0.42), 0.45).Held(0.01, 0.25); }

Signal Resume() {
  return TapeKey() * 0.8 + Tape(Settle(0.15, 1.02, 0.1), 0.42).Held(0.08, 0.14).After(0.03);
}

Signal ButtonPress() {
  return Click(2100) * 0.6 + Thump(420, 220, 0.018) * 0.8 +
         Signal::Ring(Hertz("D5"), {{1, 0.6, 0.03}, {3, 0.15, 0.015}});
}

Signal ButtonRelease() {
  return Click(3600, 5) * 0.5 + Signal::Ring(Hertz("A5"), {{1, 0.5, 0.016}, {2.4, 0.2, 0.01}});
}

Signal WorldFinished() {
  Signal chord = SoftBass({Hertz("F2"), 1.3}) * 0.6 + Kick({}) * 0.6 + Cymbal({}) * 0.2;
  for (const char* note : {"F4", "A4", "C5", "F5"}) chord = chord + Lead({Hertz(note), 0.9}) * 0.3;
  // The fifth chime starts at 4 * 0.09 = 0.36 s, together with the chord. A change to the notes or
  // their gap has to be carried over to that delay.
  return Chimes({"C5", "F5", "A5", "C6", "F6"}, 0.09) * 0.35 + Steam({0, 0.36}) * 0.4 +
         chord.After(0.36);
}

Signal Impact() {
  // The partials are not whole multiples of the lowest, which makes it sound like metal and not
  // like a note. The higher ones are weaker and die sooner.
  const Signal plate = Signal::Ring(163, {{1, 0.5, 0.1},
                                          {2.32, 0.45, 0.09},
                                          {3.71, 0.35, 0.07},
                                          {6.13, 0.25, 0.05},
                                          {11.4, 0.15, 0.03}});
  const Signal grit = Signal::Noise(0.3, 6).LowPass(Settle(5000, 300, 0.04)).Struck(0.06, 0.0005);
  return (Thump(130, 42, 0.1) * 1.2 + plate + grit).Driven(1.5);
}

Signal PickUp() {
  const auto ping = [](std::string_view note, double lag) {
    return Signal::Ring(Hertz(note), {{1, 1, lag}, {2.005, 0.35, lag / 2}, {4.2, 0.14, lag / 4}});
  };
  const Signal glitter = Air(9000, 0.06, 0.02) * Flutter(45, 0.8);
  return ping("A5", 0.04) * 0.8 + ping("D6", 0.1).After(0.05) + ping("A6", 0.07).After(0.1) * 0.3 +
         glitter * 0.15;
}

// The pitch climbs from 110 Hz by 900 Hz a second. On top of that lies a wobble of up to 16
// percent, about 24 times a second, that fades as the spring comes to rest.
Signal Launch() {
  const Curve twang = [](double time) {
    return (110 + 900 * time) * (1 + 0.16 * std::exp(-time * 6) * std::sin(time * 150));
  };
  const Signal spring = Signal::Tone(Saw, twang, 0.42).LowPass(Sweep(700, 2400, 0.3), 2);
  return Thump(190, 60, 0.05) + Click(1200) * 0.6 + spring.Struck(0.14) * 0.55 +
         Air(Sweep(900, 5200, 0.35), 0.12, 0.01) * 0.6;
}

Signal Record() {
  return Impact() * 0.5 + Chimes({"F5", "C6", "F6", "A6", "C7"}, 0.055) * 0.35 + Cymbal({}) * 0.15;
}

// One row for each sound file. `Make` is a plain function pointer, which lets the table be
// constexpr.
struct EffectDesign {
  std::string_view Name;
  Signal (*Make)();
  float Peak;          // dBFS
  double RoomSeconds;  // short for those that must be over before they can play again
};

constexpr float RoomAmount = 0.16f;

constexpr EffectDesign Effects[] = {
    {TrapSound, Trap, -7, 0.35},
    {BeepSound, Beep, -10, 0.1},
    {JumpSound, Jump, -6, 0.08},
    {FirstDeathSound, BodyDeath, -6, 0.5},
    {SecondDeathSound, SignalDeath, -11, 0.25},
    {BladeSound, Blade, -6, 0.4},
    {PauseSound, Pause, -7, 0.2},
    {ResumeSound, Resume, -7, 0.2},
    {ButtonCancelSound, ButtonRelease, -12, 0.08},
    {WorldFinishedSound, WorldFinished, -3, 1.2},
    {ImpactSound, Impact, -8, 0.5},
    {PickUpSound, PickUp, -7, 0.3},
    {PressSound, ButtonPress, -8, 0.1},
    {LaunchSound, Launch, -5, 0.3},
    {RecordSound, Record, -4, 1},
};

}  // namespace

void AddEffects(Bakery& bakery) {
  for (const EffectDesign& design : Effects) {
    bakery.Add(std::string(SoundFolder).append(design.Name), [design](const std::string& stem) {
      // The high-pass takes out any constant offset and rumble too low to hear, which would
      // otherwise use up part of the peak level.
      Track track = Track::Once(design.Make().HighPass(28), design.RoomSeconds * 0.6);
      // The level is set last, with the reverb included, so `Peak` holds for the finished file.
      // The gains inside a `Make` function therefore only balance its layers, except ahead of
      // Driven, where they also decide how hard the sound is distorted.
      SaveWav(track.Reverb(design.RoomSeconds, RoomAmount).Normalise(design.Peak), stem + ".wav");
    });
  }
}

}  // namespace tarn::bake::sound
