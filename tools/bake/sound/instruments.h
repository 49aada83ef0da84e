// The instruments of the music, which the effects borrow too. Drums ignore the note they are given.
#pragma once

#include <string_view>

#include "bake/sound/signal.h"

namespace tarn::bake::sound {

// Of a note written like A4, C#5 or Bb2.
double Hertz(std::string_view note);

struct Note {
  double Hertz = 0;
  double Seconds = 0;  // for which it is held; it may ring on
};

using Instrument = Signal (*)(Note);

Signal Bass(Note note);  // a growling saw over a sine
Signal SoftBass(Note note);
Signal Pad(Note note);  // slow, wide strings
Signal Pluck(Note note);
Signal Lead(Note note);
Signal Bell(Note note);
Signal Piano(Note note);  // an electric one

Signal Kick(Note note);
Signal Snare(Note note);
Signal Hat(Note note);
Signal Cymbal(Note note);
Signal Pipe(Note note);   // a spanner on a steel pipe, pitched
Signal Drip(Note note);   // pitched
Signal Steam(Note note);  // swells for as long as it is held

}  // namespace tarn::bake::sound
