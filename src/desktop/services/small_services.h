// The services that take a desktop only a few lines each.
#pragma once

#include <string>

#include "desktop/prelude.h"
#include "kit/core/time.h"
#include "kit/services/analytics.h"
#include "kit/services/system_services.h"

namespace desktop {

class SteadyClock final : public Clock {
 public:
  TimeSpan Now() const override;
};

// Opens web links in the browser, and nothing else.
class WebLinks final : public Links {
 public:
  bool CanOpen(std::string_view url) const override;
  void Open(std::string_view url) override;
};

// A desktop has no music player of its own that a game should yield to.
class NoDeviceMusic final : public DeviceMusic {
 public:
  bool IsPlaying() const override { return false; }
  void Stop() override {}
};

// Hits go to the debug log; nothing leaves the machine.
class LoggedAnalytics final : public Analytics {
 public:
  void SetReportsUncaughtExceptions(bool) override {}
  std::unique_ptr<AnalyticsTracker> CreateTracker(std::string_view trackingId) override;
};

// Sends the log to standard error, each line under the program's name.
void LogToTerminal(std::string programName, bool includesDebug);

}  // namespace desktop
