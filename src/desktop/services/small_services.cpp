/*
 * Small adapters that put a clock, web links, analytics and logging on top of the standard
 * library, SDL and the kit's log. Trackers and failed links write through Log, so what becomes of
 * their lines depends on the sink that LogToTerminal installs.
 */
#include "desktop/services/small_services.h"

#include <iostream>

#include "desktop/sdl.h"
#include "kit/core/log.h"

namespace desktop {
namespace {

class LoggedTracker final : public AnalyticsTracker {
 public:
  void SendScreenView(std::string_view screenName) override {
    Log(LogLevel::Debug, "screen " + std::string(screenName));
  }

  void SendEvent(const AnalyticsEvent& event) override {
    std::string line = "event ";
    line.append(event.Category)
        .append(" / ")
        .append(event.Action)
        .append(" / ")
        .append(event.Label);
    if (event.Value) line.append(" = ").append(std::to_string(*event.Value));
    Log(LogLevel::Debug, line);
  }

  void Dispatch() override {}
};

}  // namespace

TimeSpan SteadyClock::Now() const {
  return std::chrono::duration_cast<TimeSpan>(std::chrono::steady_clock::now().time_since_epoch());
}

bool WebLinks::CanOpen(std::string_view url) const {
  return url.starts_with("https://") || url.starts_with("http://");
}

void WebLinks::Open(std::string_view url) {
  const std::string link(url);
  if (!CanOpen(url) || SDL_OpenURL(link.c_str()) != 0) {
    Log(LogLevel::Warning, "cannot open " + link);
  }
}

std::unique_ptr<AnalyticsTracker> LoggedAnalytics::CreateTracker(std::string_view) {
  return std::make_unique<LoggedTracker>();
}

void LogToTerminal(std::string programName, bool includesDebug) {
  // The sink outlives this call, so it takes the name over by move.
  SetLogSink([name = std::move(programName), includesDebug](LogLevel level, std::string_view text) {
    // The level's number is the index, so the names must keep the order of LogLevel.
    constexpr std::string_view LevelNames[] = {"debug", "warning", "error"};
    if (level == LogLevel::Debug && !includesDebug) return;
    std::cerr << name << ": " << LevelNames[static_cast<int>(level)] << ": " << text << '\n';
  });
}

}  // namespace desktop
