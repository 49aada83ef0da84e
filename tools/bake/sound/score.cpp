/*
 * Turns phrases of text into sound on a track. Unroll repeats the symbols over the bars asked for
 * and folds holds into events; PlayVoice then finds each event's note, renders it with the
 * phrase's instrument and adds it at its time. Play does this once, PlayChords once for each chord
 * note above the bass.
 */
#include "bake/sound/score.h"

#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

namespace tarn::bake::sound {
namespace {

constexpr float SoftBeatGain = 0.45f;

struct Event {
  std::string Symbol;
  int Step = 0;
  int Length = 1;
};

// "x - ." over six steps gives x at 0 and at 3, each two steps long. A phrase must not open with
// '-', as there is no event yet to lengthen.
std::vector<Event> Unroll(std::string_view text, int stepCount) {
  std::vector<std::string> symbols;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    if (word != "|") symbols.push_back(word);
  }

  std::vector<Event> events;
  for (int step = 0; step < stepCount; ++step) {
    const std::string& symbol = symbols[step % symbols.size()];
    if (symbol == "-") {
      ++events.back().Length;
    } else if (symbol != ".") {
      events.push_back({symbol, step});
    }
  }
  return events;
}

}  // namespace

void Score::Play(Track& track, Bars bars, const Phrase& phrase) const {
  PlayVoice(track, bars, phrase, 0);
}

void Score::PlayChords(Track& track, Bars bars, const Phrase& phrase) const {
  const int noteCount = static_cast<int>(chords_.front().size());
  for (int note = 1; note < noteCount; ++note) {
    Phrase voice = phrase;
    // Five notes get -0.28, 0.42, -0.56 and 0.7, wider as they rise. The phrase's own Pan is
    // replaced.
    voice.Pan = (note % 2 == 0 ? 0.7f : -0.7f) * static_cast<float>(note + 1) /
                static_cast<float>(noteCount);
    PlayVoice(track, bars, voice, note);
  }
}

void Score::PlayVoice(Track& track, Bars bars, const Phrase& phrase, int beatNote) const {
  const double barSeconds = 4 * beatSeconds_;
  const double stepSeconds = barSeconds / phrase.StepsPerBar;
  std::map<std::pair<std::string_view, int>, Signal> rendered;  // most notes come back

  const std::vector<Event> events = Unroll(phrase.Steps, bars.Count * phrase.StepsPerBar);
  for (const Event& event : events) {
    // With 16 steps to a bar, step 20 lies in the second. A held note keeps the chord of the bar
    // it starts in.
    const Chord& chord = chords_.at(bars.First + event.Step / phrase.StepsPerBar);
    std::string_view note = event.Symbol;
    if (note == "x" || note == "o") {
      note = chord.at(beatNote);
    } else if (std::isdigit(note.front()) != 0) {
      note = chord.at(note.front() - '0');
    }

    // Level and softness are applied only on adding, so loud and soft beats share one rendering.
    Signal& signal = rendered[{note, event.Length}];
    if (signal.Samples.empty()) {
      signal = phrase.Voice({std::ldexp(Hertz(note), phrase.Octave), event.Length * stepSeconds});
    }
    track.Add(signal, bars.First * barSeconds + event.Step * stepSeconds,
              FromDecibels(phrase.Level) * (event.Symbol == "o" ? SoftBeatGain : 1), phrase.Pan);
  }
}

}  // namespace tarn::bake::sound
