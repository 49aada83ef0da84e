/*
 * Fills the builders in the order that the index constants expect.
 */
#include "shell/text/hud_texts.h"

#include "shell/worlds.h"

namespace tarn {

HudTexts::HudTexts() {
  constexpr int deathCounterCapacity = 20;

  for (const std::string_view state : {"PAUSE", "PLAY", "STOP"}) builders_.emplace_back(state);
  // Ten levels take indices 3 to 12, which leaves 13 for DeathCounter.
  for (int level = 1; level <= LevelsPerWorld; ++level) {
    builders_.emplace_back("SECTOR ").AppendInteger(level);
  }
  builders_.emplace_back(deathCounterCapacity);
}

}  // namespace tarn
