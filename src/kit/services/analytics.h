// Records which screens and buttons are used.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace kit {

// The views own no text, so the strings behind them must live through the call, and a tracker that
// keeps an event for later must copy them.
struct AnalyticsEvent {
  std::string_view Category;
  std::string_view Action;
  std::string_view Label;
  std::optional<std::int64_t> Value;
};

// Any call may throw.
class AnalyticsTracker {
 public:
  virtual ~AnalyticsTracker() = default;

  virtual void SendScreenView(std::string_view screenName) = 0;
  virtual void SendEvent(const AnalyticsEvent& event) = 0;
  virtual void Dispatch() = 0;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void SetReportsUncaughtExceptions(bool reports) = 0;
  // The caller owns the tracker and deletes it through the base class.
  virtual std::unique_ptr<AnalyticsTracker> CreateTracker(std::string_view trackingId) = 0;
};

}  // namespace kit
