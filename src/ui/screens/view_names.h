// What the usage log calls the menus' screens.
#pragma once

#include <string_view>

#include "shell/services/usage.h"

namespace tarn {

inline constexpr std::string_view MainMenuViewName = "Main menu";
inline constexpr std::string_view GalleryViewName = "Gallery";
inline constexpr std::string_view TutorialViewName = "Tutorial";
inline constexpr std::string_view WorldResultViewName = "World result";

}  // namespace tarn
