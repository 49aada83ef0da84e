// Writing music down as text, and playing it into a loop.
//
// A phrase is a row of equally long steps, parted by spaces:
//   A4 C#5 Bb2  a note            0 to 9   that note of the bar's chord, from its lowest
//   x           a drum beat       o        a soft one
//   -           holds the note    .        a rest
// A '|' may stand between bars, for the eye only. A phrase repeats until its bars are filled.
#pragma once

#include <string_view>
#include <vector>

#include "bake/sound/instruments.h"
#include "bake/sound/track.h"

namespace tarn::bake::sound {

using Chord = std::vector<std::string_view>;

struct Bars {
  int First = 0;
  int Count = 0;
};

struct Phrase {
  Instrument Voice = nullptr;
  int StepsPerBar = 16;
  std::string_view Steps;
  float Level = 0;  // dB
  float Pan = 0;
  int Octave = 0;  // up from the notes as written
};

// A piece in four-four time, with one chord to a bar.
class Score {
 public:
  Score(double beatsPerMinute, std::vector<Chord> chords)
      : beatSeconds_(60 / beatsPerMinute), chords_(std::move(chords)) {}

  double BeatSeconds() const { return beatSeconds_; }
  Bars Whole() const { return {0, static_cast<int>(chords_.size())}; }

  // Silence as long as the piece, to play some of its phrases into.
  Track NewTrack() const { return Track::Loop(4 * beatSeconds_ * Whole().Count); }

  void Play(Track& track, Bars bars, const Phrase& phrase) const;

  // The phrase, which names no notes, on every note of the chord but its bass, spread from left
  // to right.
  void PlayChords(Track& track, Bars bars, const Phrase& phrase) const;

 private:
  // A drum beat plays the chord's note of that index.
  void PlayVoice(Track& track, Bars bars, const Phrase& phrase, int beatNote) const;

  double beatSeconds_;
  std::vector<Chord> chords_;
};

}  // namespace tarn::bake::sound
