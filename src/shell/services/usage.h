// Records which screens and buttons are used. Nothing here throws, or needs a tracker to exist.
#pragma once

#include <string_view>

#include "kit/services/analytics.h"
#include "shell/prelude.h"

namespace tarn {

// Both the menus and the pause panel lead there.
inline constexpr std::string_view WorldTableViewName = "World table";

void SendScreenView(std::string_view name);

// Dispatches it at once.
void SendEvent(const AnalyticsEvent& event);

}  // namespace tarn
