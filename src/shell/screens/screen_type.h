// How the shell makes and names screens without knowing their classes.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "shell/screens/screen_base.h"

namespace tarn {

using ScreenFactory = std::function<std::unique_ptr<ScreenBase>()>;

struct ScreenType {
  std::string_view Name;  // as written to the screen-state store
  std::type_index Class;
  ScreenFactory Create;  // empty for a screen that cannot be made without arguments

  template <typename Screen>
  static ScreenType Of(std::string_view name) {
    ScreenType type{name, typeid(Screen)};
    if constexpr (std::is_default_constructible_v<Screen>) {
      type.Create = [] { return std::make_unique<Screen>(); };
    }
    return type;
  }
};

}  // namespace tarn
