// Services that only note what they are asked, and answer as they are told to.
#pragma once

#include <map>
#include <stdexcept>
#include <utility>

#include "kit/core/time.h"
#include "kit/services/analytics.h"
#include "kit/services/gamer_services.h"
#include "kit/services/reachability.h"
#include "kit/services/system_services.h"

namespace kit {

struct ManualClock : Clock {
  // Moves only when the program changes it, so two calls to Now in between agree exactly.
  TimeSpan Time{};

  TimeSpan Now() const override { return Time; }
};

struct RecordingAlerts : Alerts {
  std::vector<Alert> Shown;

  void Show(Alert alert) override { Shown.push_back(std::move(alert)); }
};

struct RecordingLinks : Links {
  // One answer for every address. Open does not consult it and notes the address either way.
  bool CanOpenAny = true;
  std::vector<std::string> Opened;

  bool CanOpen(std::string_view) const override { return CanOpenAny; }
  void Open(std::string_view url) override { Opened.emplace_back(url); }
};

struct ScriptedDeviceMusic : DeviceMusic {
  bool Playing = false;

  bool IsPlaying() const override { return Playing; }
  void Stop() override { Playing = false; }
};

struct RecordingGamerServices : GamerServices {
  // ShowSignIn copies this into SignedIn, so with false it also signs out a player who was signed
  // in.
  bool AllowsSignIn = true;
  bool SignedIn = false;
  // With false, a load is counted but its handler is never called. That differs from a failing
  // load, where the handler is called with an empty optional.
  bool AnswersLoads = true;
  // The in_place tag makes this a present but empty list; plain empty braces would mean that loads
  // fail from the start.
  std::optional<std::vector<Achievement>> Stored{std::in_place};  // none: loads fail

  GamerCatalogue Catalogue;
  int LoadRequests = 0;
  std::vector<std::string> Updated;
  std::vector<Achievement> Reported;
  std::vector<std::pair<std::string, std::int64_t>> Scores;
  int AchievementViews = 0;
  std::vector<std::string> LeaderboardViews;

  void SetCatalogue(GamerCatalogue catalogue) override { Catalogue = std::move(catalogue); }
  void ShowSignIn() override { SignedIn = AllowsSignIn; }
  bool IsSignedIn() const override { return SignedIn; }
  void LoadAchievements(AchievementsHandler handler) override {
    ++LoadRequests;
    // The handler runs before this method returns, so a caller must be ready for the answer during
    // its own call.
    if (AnswersLoads) handler(Stored);
  }
  void UpdateAchievement(std::string_view identifier, double) override {
    Updated.emplace_back(identifier);
  }
  void ReportAchievement(const Achievement& achievement) override {
    Reported.push_back(achievement);
    // Later loads then include it. Nothing is merged: the same achievement reported twice is
    // stored twice. While loads are set to fail, only Reported grows.
    if (Stored) Stored->push_back(achievement);
  }
  void ReportScore(std::string_view leaderboard, std::int64_t score) override {
    Scores.emplace_back(leaderboard, score);
  }
  void ShowAchievements() override { ++AchievementViews; }
  void ShowLeaderboard(std::string_view leaderboard) override {
    LeaderboardViews.emplace_back(leaderboard);
  }
};

struct ScriptedReachability : Reachability {
  // Probes keep no copy, so a change shows at the next ReadFlags of those already handed out. It
  // does not call the Watchers; the program does that itself.
  std::optional<ReachabilityFlags> Flags = reachability::Reachable;  // for every probe
  std::vector<std::string> Probed;
  std::vector<std::function<void(ReachabilityFlags)>> Watchers;

  std::unique_ptr<ReachabilityProbe> ProbeAddress(std::string_view address) override {
    // Addresses and host names end up in the same Probed list, in the order of the calls.
    return ProbeHost(address);
  }
  std::unique_ptr<ReachabilityProbe> ProbeHost(std::string_view hostName) override {
    Probed.emplace_back(hostName);
    return std::make_unique<Probe>(*this);
  }

 private:
  struct Probe : ReachabilityProbe {
    explicit Probe(ScriptedReachability& owner) : Owner(owner) {}

    ScriptedReachability& Owner;

    std::optional<ReachabilityFlags> ReadFlags() override { return Owner.Flags; }
    void Watch(std::function<void(ReachabilityFlags)> handler) override {
      // The handler is kept by the owner, so it stays in the list after its probe is gone.
      Owner.Watchers.push_back(std::move(handler));
    }
  };
};

struct RecordingAnalytics : Analytics {
  bool Fails = false;  // every call throws

  bool ReportsUncaughtExceptions = true;
  std::vector<std::string> ScreenViews;
  std::vector<std::string> Events;  // category/action/label
  int Dispatches = 0;

  void SetReportsUncaughtExceptions(bool reports) override {
    Reached().ReportsUncaughtExceptions = reports;
  }
  std::unique_ptr<AnalyticsTracker> CreateTracker(std::string_view) override {
    return std::make_unique<Tracker>(Reached());
  }

 private:
  struct Tracker : AnalyticsTracker {
    // Only a reference is kept, so the RecordingAnalytics must outlive its trackers.
    explicit Tracker(RecordingAnalytics& owner) : Owner(owner) {}

    RecordingAnalytics& Owner;

    void SendScreenView(std::string_view screenName) override {
      Owner.Reached().ScreenViews.emplace_back(screenName);
    }
    void SendEvent(const AnalyticsEvent& event) override {
      // Category "menu", action "tap" and label "play" are noted as "menu/tap/play".
      std::string& text = Owner.Reached().Events.emplace_back(event.Category);
      text.append("/").append(event.Action).append("/").append(event.Label);
    }
    void Dispatch() override { ++Owner.Reached().Dispatches; }
  };

  // Each recording method passes through here before it notes anything, so a failing call leaves
  // no trace. Trackers ask again on every call, so setting Fails also affects those created
  // earlier.
  RecordingAnalytics& Reached() {
    if (Fails) throw std::runtime_error("analytics is out of order");
    return *this;
  }
};

}  // namespace kit
