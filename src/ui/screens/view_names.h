// What the usage log calls the menus' screens and the pause panel's pages.
#pragma once

#include <string_view>

#include "shell/services/usage.h"

namespace tarn {

inline constexpr std::string_view MainMenuViewName = "Main menu";
inline constexpr std::string_view WorldTableViewName = "World table";
inline constexpr std::string_view GalleryViewName = "Gallery";
inline constexpr std::string_view TutorialViewName = "Tutorial";
inline constexpr std::string_view WorldResultViewName = "World result";
inline constexpr std::string_view PauseMenuViewName = "Pause";
inline constexpr std::string_view SensitivityPageViewName = "Pause: sensitivity";
inline constexpr std::string_view CalibrationPageViewName = "Pause: calibration";

}  // namespace tarn
