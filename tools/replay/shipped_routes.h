// The routes through the shipped levels, which lie in tests/routes.
#pragma once

#include "replay/route.h"

namespace tarn {

// Throws ContentError.
Route RouteOf(int levelIndex);

inline KeySequence WinningKeys(int levelIndex) { return KeysOf(RouteOf(levelIndex)); }

}  // namespace tarn
