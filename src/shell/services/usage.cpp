/*
 * Passes hits to the shared tracker, if there is one, and keeps its failures from the caller.
 */
#include "shell/services/usage.h"

#include "kit/core/log.h"
#include "shell/screens/screen_director.h"

namespace tarn {
namespace {

template <typename Send>
void WithTracker(Send send) {
  if (!ScreenDirector::Tracker) return;
  try {
    send(*ScreenDirector::Tracker);
  } catch (...) {
    Log(LogLevel::Debug, "an analytics hit was lost");
  }
}

}  // namespace

void SendScreenView(std::string_view name) {
  WithTracker([&](AnalyticsTracker& tracker) { tracker.SendScreenView(name); });
}

void SendEvent(const AnalyticsEvent& event) {
  WithTracker([&](AnalyticsTracker& tracker) {
    tracker.SendEvent(event);
    // Not reached if SendEvent throws, since WithTracker catches outside both calls.
    tracker.Dispatch();
  });
}

}  // namespace tarn
