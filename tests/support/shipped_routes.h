// The routes through the shipped levels.
#pragma once

#include <string>
#include <vector>

#include "replay/route.h"

namespace tarn {

inline std::string TwoDigits(int index) { return (index < 10 ? "0" : "") + std::to_string(index); }

inline Route RouteOf(int levelIndex) {
  return ReadRoute(TARN_SOURCE_DIR "/tests/routes/" + TwoDigits(levelIndex) + ".txt");
}

// The keys of each update in turn.
using KeySequence = std::vector<RouteKeys>;

inline KeySequence WinningKeys(int levelIndex) {
  KeySequence keys;
  for (const RouteStep& step : RouteOf(levelIndex))
    keys.insert(keys.end(), step.Updates, step.Keys);
  return keys;
}

}  // namespace tarn
