// How the levels are grouped into worlds, and what the playable worlds are called.
#pragma once

#include <array>
#include <string_view>

namespace tarn {

inline constexpr int LevelsPerWorld = 10;

// The menus start only these.
inline constexpr int PlayableWorldCount = 4;
inline constexpr int PlayableLevelCount = PlayableWorldCount * LevelsPerWorld;

// World 1 first.
inline constexpr std::array<std::string_view, PlayableWorldCount> WorldNames{
    "Intake", "Turbine Hall", "Press Room", "The Core"};

}  // namespace tarn
