// The timed traps' pictures: each sprite set has one strip, a texture of its own, for each part.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tarn::TrapArt {

// A frame covers the trap's cell, and the trap stands on its bottom edge.
inline constexpr int FrameWidth = 64;
inline constexpr int FrameHeight = 48;

// Electrodes on a floor plate. When deadly, bright arcs fill the cell, all of which kills.
inline constexpr std::string_view ArcSet = "arc";
// Spears in a slotted floor plate. When deadly they stand 40 px tall; the top 8 rows are safe.
inline constexpr std::string_view SpearSet = "spear";
inline constexpr std::array Sets{ArcSet, SpearSet};

// Frames lie side by side, without gaps.
struct Strip {
  std::string_view Name;
  int FrameCount;
  float FrameTime;  // s
  bool IsLooping;
};

// The first two hold their last frame for two seconds, so those match the stills.
inline constexpr Strip Activate{"activate", 5, 0.02f, false};      // from safe to deadly
inline constexpr Strip Deactivate{"deactivate", 5, 0.02f, false};  // from deadly to safe
inline constexpr Strip DeadlyStill{"deadly", 1, 0.02f, false};
inline constexpr Strip SafeStill{"safe", 1, 0.02f, false};
inline constexpr Strip ActivateWarning{"arming", 4, 0.01f, true};       // safe, but stirring
inline constexpr Strip DeactivateWarning{"disarming", 4, 0.01f, true};  // deadly, but faltering
inline constexpr std::array Strips{Activate,  Deactivate,      DeadlyStill,
                                   SafeStill, ActivateWarning, DeactivateWarning};

inline constexpr std::string_view AssetPrefix = "traps/";
inline constexpr std::string_view AssetSeparator = "_";

inline std::string AssetName(std::string_view set, const Strip& strip) {
  return std::string(AssetPrefix).append(set).append(AssetSeparator).append(strip.Name);
}

}  // namespace tarn::TrapArt
