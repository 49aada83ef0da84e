// How the levels are grouped into worlds, and what the playable worlds are called.
#pragma once

#include <array>
#include <string_view>

namespace tarn {

inline constexpr int LevelsPerWorld = 10;

// World 1 first.
inline constexpr std::array<std::string_view, 4> WorldNames{"Intake", "Turbine Hall", "Press Room",
                                                            "The Core"};

}  // namespace tarn
