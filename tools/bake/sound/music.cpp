// The two songs and the two loops. They share D minor and its relative major, as do the effects
// that have a pitch.
#include "bake/sound/score.h"
#include "bake/sound/sound_file.h"
#include "bake/sound/sounds.h"
#include "shell/audio/sound_names.h"

namespace tarn::bake::sound {
namespace {

// The bass, then four voices that move little from chord to chord.
const Chord DMinor{"D2", "A3", "D4", "F4", "A4"};
// Index 0 of a chord is its bass, and 1 to 4 are the voices. The chords must all have five notes:
// PlayChords takes the count from a piece's first chord, and the phrases use digits up to 4.
const Chord DMinor9{"D2", "F3", "A3", "C4", "E4"};
const Chord BFlat{"Bb1", "Bb3", "D4", "F4", "Bb4"};
const Chord BFlat7{"Bb1", "F3", "A3", "D4", "F4"};
const Chord CMajor{"C2", "G3", "C4", "E4", "G4"};
const Chord CMajor9{"C2", "G3", "C4", "D4", "E4"};
const Chord FMajor{"F2", "A3", "C4", "F4", "A4"};
const Chord FMajor7{"F2", "F3", "A3", "C4", "E4"};
const Chord GMinor{"G1", "Bb3", "D4", "G4", "Bb4"};
const Chord GMinor9{"G1", "F3", "Bb3", "D4", "A4"};
const Chord AMinor{"A1", "A3", "C4", "E4", "A4"};
// C# in place of C leads back to D minor, where the verse starts over; VerseTune has the same C#5
// in its last bar.
const Chord AMajor{"A1", "A3", "C#4", "E4", "A4"};
const Chord ASuspended{"A1", "G3", "A3", "D4", "E4"};

// dBFS. The effects peak well above this.
constexpr float MusicCeiling = -7;

// Each chord stands for one bar, so the size of the result is the length of the piece in bars.
std::vector<Chord> Joined(std::initializer_list<std::vector<Chord>> sections) {
  std::vector<Chord> chords;
  for (const auto& section : sections) chords.insert(chords.end(), section.begin(), section.end());
  return chords;
}

// The sections of the play song.
constexpr Bars Idling{0, 4};
// Each section starts where the one before it ends. Order and lengths must match the list that
// GameplaySong joins: 4 + 8 + 8 + 8 + 4 + 8 = 40 bars.
constexpr Bars Groove{4, 8};
constexpr Bars Verse{12, 8};
constexpr Bars Chorus{20, 8};
constexpr Bars Lull{28, 4};
constexpr Bars Reprise{32, 8};

Track GameplayDrums(const Score& score) {
  Track drums = score.NewTrack();
  score.Play(drums, Idling, {Kick, 4, "x . o .", -5});
  score.Play(drums, Idling, {Hat, 16, ". . x . . . x o", -17, 0.3f});
  for (const Bars bars : {Groove, Verse, Chorus, Reprise}) {
    score.Play(drums, bars, {Kick, 4, "x", -3});
    score.Play(drums, bars, {Snare, 4, ". x . x", -8});
    score.Play(drums, bars, {Hat, 16, "o . x o o o x . o . x o o . x -", -14, 0.3f});
    score.Play(drums, {bars.First, 1}, {Cymbal, 1, "x", -17, -0.3f});
    // Swells through the bar before the section and peaks as the cymbal strikes. It needs a bar at
    // First - 1, so no section in this list may start at bar 0.
    score.Play(drums, {bars.First - 1, 1}, {Steam, 1, "x", -15});
    // A fill over the ordinary snare of the section's last bar, which is why these sections must
    // be eight bars long.
    score.Play(drums, {bars.First + 7, 1}, {Snare, 16, ". . . . . . . o . . o . . o x x", -11});
  }
  score.Play(drums, Chorus, {Hat, 16, ". . x -", -15, -0.4f});
  // Two bars of sixteenths, so it repeats every other bar. It runs on through the lull, where
  // kick, snare and hats are silent.
  score.Play(drums, score.Whole(),
             {Pipe, 16, ". . . D5 . . . . . . A4 . . . . . | . . . D5 . . . . . . . . . A4 . .",
              -20, -0.5f});
  drums.Reverb(0.9, 0.14f);
  return drums;
}

Track GameplayHarmony(const Score& score) {
  Track harmony = score.NewTrack();
  score.PlayChords(harmony, score.Whole(), {Pad, 1, "x", -17});
  // Doubles the pads an octave up and 5 dB softer.
  score.PlayChords(harmony, Chorus, {Pad, 1, "x", -22, 0, 1});
  for (const Bars bars : {Idling, Groove, Verse, Reprise}) {
    score.Play(harmony, bars, {Pluck, 16, "2 . 4 2 . 3 . 1 2 . 4 2 . 3 4 3", -13, 0.25f});
  }
  score.Play(harmony, Chorus, {Pluck, 16, "1 2 3 4 3 2 3 4", -15, 0.25f, 1});
  // Three quarters of a beat is three sixteenths, about 0.36 s at 126 beats a minute, so the
  // echoes fall on the steps. The bass is played after this line to stay free of echo and reverb.
  harmony.Echo(0.75 * score.BeatSeconds(), 0.35f).Reverb(2.2, 0.25f);

  score.Play(harmony, Idling, {Bass, 8, ". 0", -9});
  for (const Bars bars : {Groove, Verse, Reprise}) {
    score.Play(harmony, bars, {Bass, 16, "0 . 0 0 . 0 0 . 0 . 0 0 . 0 0 -", -6});
  }
  score.Play(harmony, Chorus, {Bass, 8, "0 .", -6});
  // Interlocks with the line above: a low eighth on each beat, then two sixteenths an octave up in
  // its second half.
  score.Play(harmony, Chorus, {Bass, 16, ". . 0 0", -8, 0, 1});
  score.Play(harmony, Lull, {SoftBass, 1, "0", -10});
  // Comes last, so that it works on the bass as well as on the pads and plucks.
  harmony.Pump(score.BeatSeconds(), 0.5f);
  return harmony;
}

Track GameplayTune(const Score& score) {
  // These are fixed note names, which do not follow the chords, so a change to the verse
  // progression means a change here. Each bar needs eight steps: '|' is not counted, and a missing
  // step would shift all that follows.
  constexpr std::string_view VerseTune =
      "D5 - - A4 - D5 E5 F5 | E5 - D5 - A4 - - . | Bb4 - - D5 - F5 E5 D5 | E5 - - - C5 - G4 - | "
      "D5 - - A4 - D5 E5 F5 | A5 - G5 - F5 - E5 F5 | G5 - - D5 - Bb4 D5 G5 | E5 - - - C#5 - A4 -";
  constexpr std::string_view ChorusTune =
      "F5 - - - - - D5 F5 | G5 - - - - - E5 G5 | A5 - - G5 - - E5 - | F5 - E5 - D5 - - . | "
      "Bb4 - - D5 - - G5 - | F5 - - D5 - - Bb5 - | G5 - - - E5 - G5 - | A5 - - - - - . .";
  // Bell ignores the held time, so the rests here cut no note short.
  constexpr std::string_view LullTune =
      "D5 . . A4 . . F5 . | E5 . . D5 . . A4 . | Bb4 . . D5 . . A5 . | E5 . . . . . . .";

  Track tune = score.NewTrack();
  score.Play(tune, Verse, {Lead, 8, VerseTune, -10});
  score.Play(tune, Chorus, {Lead, 8, ChorusTune, -9});
  score.Play(tune, Lull, {Bell, 8, LullTune, -14});
  score.Play(tune, Reprise, {Lead, 8, VerseTune, -10, -0.15f});
  // Shadows the lead an octave up, 12 dB softer and on the other side.
  score.Play(tune, Reprise, {Bell, 8, VerseTune, -22, 0.4f, 1});
  tune.Echo(0.75 * score.BeatSeconds(), 0.3f).Reverb(2.2, 0.25f);
  return tune;
}

// The station at full load.
Track GameplaySong() {
  // From several chords this deduces a vector of Chord; a list of just one would copy that chord
  // instead.
  const std::vector verse{DMinor, DMinor, BFlat, CMajor, DMinor, DMinor, GMinor, AMajor};
  const std::vector chorus{BFlat, CMajor, AMinor, DMinor, GMinor, BFlat, CMajor, AMajor};
  const std::vector idling{DMinor, DMinor, DMinor, CMajor};
  const std::vector lull{DMinor9, BFlat7, GMinor9, ASuspended};
  const Score score(126, Joined({idling, verse, verse, chorus, lull, verse}));

  // Each part has a track of its own, so its echo, reverb or pump leaves the others alone. The sum
  // is mastered once.
  Track song = GameplayDrums(score);
  song.Add(GameplayHarmony(score));
  song.Add(GameplayTune(score));
  return song.Master(-25, MusicCeiling);
}

// Daylight, and the end of the shift.
Track ResultSong() {
  constexpr std::string_view Tune =
      "F5 - - C5 - F5 G5 A5 | G5 - - - E5 - C5 - | D5 - - F5 - A5 G5 F5 | F5 - - - D5 - . . | "
      "F5 - - C5 - F5 G5 A5 | C6 - - - G5 - E5 - | D5 - F5 - Bb5 - A5 F5 | G5 - - - - - . . | "
      "A5 - - F5 - - D5 - | F5 - - D5 - - Bb4 - | G5 - - F5 - D5 F5 G5 | E5 - - - G5 - E5 -";
  const Score score(104, {FMajor, CMajor, DMinor, BFlat, FMajor, CMajor, BFlat, CMajor, DMinor,
                          BFlat, GMinor, CMajor});

  // The effects stand between the layers: bell and pluck get echo and reverb, piano, pads and
  // snare only the reverb, and bass, kick and hats neither. Moving a Play call past an effect
  // changes its sound.
  Track song = score.NewTrack();
  score.Play(song, score.Whole(), {Bell, 8, Tune, -11, 0.1f});
  score.Play(song, {4, 8}, {Pluck, 16, "1 2 3 4 . 3 2 .", -21, -0.4f, 1});
  song.Echo(0.75 * score.BeatSeconds(), 0.25f);
  score.PlayChords(song, score.Whole(), {Piano, 8, "x - - x - - o .", -18});
  score.PlayChords(song, score.Whole(), {Pad, 1, "x", -22});
  score.Play(song, score.Whole(), {Snare, 4, ". x . x", -16});
  song.Reverb(1.8, 0.25f);
  score.Play(song, score.Whole(), {SoftBass, 8, "0 - - 0 - - 0 .", -10});
  score.Play(song, score.Whole(), {Kick, 8, "x . . o x . . .", -8});
  score.Play(song, score.Whole(), {Hat, 8, "o x", -19, 0.3f});
  return song.Master(-25, MusicCeiling);
}

// The lake from below: slow, deep and dripping.
Track MenuLoop() {
  constexpr std::string_view Tune =
      "D5 - - A4 - D5 E5 F5 | E5 - D5 - A4 - - - | . . C5 - F5 - A5 - | G5 - - - E5 - - - | "
      "D5 - - A4 - D5 E5 F5 | A5 - - - F5 - D5 - | . . Bb4 - D5 - A5 - | E5 - - - - - - -";
  // The chords set the length: eight bars of four beats at 72 a minute last about 26.7 s.
  const Score score(72, {DMinor9, BFlat7, FMajor7, CMajor9, DMinor9, BFlat7, GMinor9, ASuspended});

  Track loop = score.NewTrack();
  score.Play(loop, score.Whole(), {Bell, 8, Tune, -14, 0.15f});
  score.Play(loop, score.Whole(), {Piano, 8, "1 3 2 4 . 3 2 .", -18, -0.3f});
  score.Play(loop, score.Whole(),
             {Drip, 8, ". . . A6 . . . . | . . . . . . D6 . | . E6 . . . . . . | . . . . . . . .",
              -21, 0.6f});
  loop.Echo(0.75 * score.BeatSeconds(), 0.35f);
  score.PlayChords(loop, score.Whole(), {Pad, 1, "x", -17});
  loop.Reverb(3.5, 0.35f);
  score.Play(loop, score.Whole(), {SoftBass, 8, "0 - - - - - 0 -", -11});
  score.Play(loop, score.Whole(), {Kick, 16, "x . . o . . . .", -16});
  return loop.Master(-25, MusicCeiling);
}

// The machines idle, and a clock ticks.
Track PauseLoop() {
  const Score score(63, {DMinor9, BFlat7, GMinor9, ASuspended});

  Track loop = score.NewTrack();
  score.Play(loop, score.Whole(), {Piano, 8, "4 . . 2 . . 3 .", -16, -0.2f, 1});
  loop.Echo(1.5 * score.BeatSeconds(), 0.4f);
  score.PlayChords(loop, score.Whole(), {Pad, 1, "x", -18});
  // Played after the echo but before the reverb: a tick on each beat, A5 and D5 by turns, with no
  // repeats to blur the clock.
  score.Play(loop, score.Whole(), {Pipe, 4, "A5 D5", -31, 0.4f});
  loop.Reverb(3, 0.35f);
  score.Play(loop, score.Whole(), {SoftBass, 2, "0", -13});
  return loop.Master(-27, MusicCeiling);
}

// Only the function pointer is captured; the piece is composed and saved when the bakery calls
// back.
void AddSong(Bakery& bakery, const SongFile& song, Track (*compose)()) {
  bakery.Add(song.Path, [compose](const std::string& file) { SaveOgg(compose(), file); });
}

// Unlike a song, a loop is registered without an extension, and ".wav" is put on the stem handed
// back.
void AddLoop(Bakery& bakery, std::string_view name, Track (*compose)()) {
  bakery.Add(std::string(SoundFolder).append(name),
             [compose](const std::string& stem) { SaveWav(compose(), stem + ".wav"); });
}

}  // namespace

void AddMusic(Bakery& bakery) {
  AddSong(bakery, GameplaySongFile, GameplaySong);
  AddSong(bakery, ResultSongFile, ResultSong);
  AddLoop(bakery, MenuLoopSound, MenuLoop);
  AddLoop(bakery, PauseLoopSound, PauseLoop);
}

}  // namespace tarn::bake::sound
