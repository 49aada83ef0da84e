// Text as shapes, in the two packaged typefaces.
#pragma once

#include <string_view>

#include "bake/paint/shape.h"

namespace tarn::bake {

struct Typeface {
  const char* Family;
  int Weight;  // 400 is regular, 700 bold
};

inline constexpr Typeface HeadingFace{"League Spartan", 700};
inline constexpr Typeface LabelFace{"League Spartan", 500};
inline constexpr Typeface InstrumentFace{"B612 Mono", 700};

enum class Align { Left, Centre, Right };

struct Lettering {
  Typeface Face = HeadingFace;
  float Size = 24;  // px to the em
  Align Anchor = Align::Left;
  float Tracking = 0;  // px added between letters
};

// One line of UTF-8, with the middle of its capitals at the height of `position`. Both throw
// std::runtime_error if the typeface is not installed.
Shape Text(std::string_view text, Vector2 position, const Lettering& lettering);
float TextWidth(std::string_view text, const Lettering& lettering);

}  // namespace tarn::bake
