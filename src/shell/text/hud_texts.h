// The texts of the HUD, which outlive any one level.
#pragma once

#include <vector>

#include "shell/text/text_builder.h"

namespace tarn {

class HudTexts {
 public:
  static constexpr int Paused = 0;
  static constexpr int Playing = 1;
  static constexpr int Dead = 2;
  static constexpr int FirstMessage = 3;  // one for each level of a world
  static constexpr int DeathCounter = 13;

  // All are filled but the death counter.
  HudTexts();

  TextBuilder& operator[](int index) { return builders_.at(index); }
  const TextBuilder& operator[](int index) const { return builders_.at(index); }

 private:
  std::vector<TextBuilder> builders_;
};

}  // namespace tarn
