// Records which screens and buttons are used. Nothing here throws, or needs a tracker to exist.
#pragma once

#include <string_view>

#include "kit/services/analytics.h"
#include "shell/prelude.h"

namespace tarn {

void SendScreenView(std::string_view name);

// Dispatches it at once.
void SendEvent(const AnalyticsEvent& event);

}  // namespace tarn
