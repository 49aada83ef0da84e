/*
 * Checks the per-frame achievement reports and the connectivity status against fake services.
 * Achievements are derived from the GameData flags, but wait until the player is signed in and the
 * stored list has been answered or has failed. Connectivity is worked out from the flags of probes
 * that are kept and reused.
 */
#include <gmock/gmock.h>

#include "shell/data/game_data.h"
#include "shell/services/connectivity_checker.h"
#include "shell/services/usage.h"
#include "support/game_fixture.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Services = GameFixture;

TEST_F(Services, AchievementsWaitForSignInAndTheListThenAreReportedOnceInOrder) {
  auto& gamer = Devices.Gamer;
  gamer.AllowsSignIn = gamer.AnswersLoads = false;
  gamer.Stored = {{"tarn.world1", 100}, {"another.game", 100}};
  Launch();
  GameData::World1Completed = GameData::LaserTouched = true;
  GameData::NoRetryWorld = GameData::ThreeStarWorld = true;

  RunFrames(2);
  gamer.SignedIn = true;
  RunFrames(3);
  // No request in the two frames before sign-in, then one in each of the three frames that go
  // unanswered.
  EXPECT_EQ(gamer.LoadRequests, 3);
  EXPECT_THAT(gamer.Updated, IsEmpty());

  gamer.AnswersLoads = true;
  RunFrames(5);
  // World 1 is already stored at 100 and is skipped. The order is fixed, not that of the flags
  // being set: LaserTouched was set before the other two and comes last.
  EXPECT_THAT(gamer.Updated, ElementsAre("tarn.three_stars", "tarn.no_retry", "tarn.laser"));
  ASSERT_EQ(gamer.Reported.size(), 3u);
  EXPECT_TRUE(gamer.Reported[0].IsCompleted() && gamer.Reported[0].ShowsCompletionBanner);
  EXPECT_EQ(Devices.Usage.Events.size(), 3u);
  EXPECT_EQ(Devices.Usage.Dispatches, 3);
}

TEST_F(Services, NeitherAFailedLoadNorBrokenAnalyticsStopsAReport) {
  Devices.Gamer.Stored.reset();
  for (const bool failsFromTheStart : {true, false}) {
    // The fake keeps its list across launches, and the second launch reports the same achievement
    // again.
    Devices.Gamer.Updated.clear();
    Devices.Usage.Fails = failsFromTheStart;
    Launch();
    Devices.Usage.Fails = true;
    GameData::FirstDeath = true;
    RunFrames(4);
    SendScreenView("anything");
    EXPECT_THAT(Devices.Gamer.Updated, ElementsAre("tarn.first_death"));
  }
}

TEST_F(Services, ReachabilityFlagsReduceToAStatusThroughProbesMadeOnce) {
  using enum ConnectionStatus;
  using namespace reachability;
  // The same flags can give three answers. A direct connection counts as local WiFi but not as
  // internet; a required connection takes the remote host offline unless it is cellular; IsWWAN
  // without Reachable is cellular for the internet only.
  const struct {
    std::optional<ReachabilityFlags> Flags;
    ConnectionStatus Internet, LocalWiFi, Remote;
  } cases[]{
      {std::nullopt, Offline, Offline, Offline},
      {0, Offline, Offline, Offline},
      {Reachable, WiFi, Offline, WiFi},
      {Reachable | IsDirect, Offline, WiFi, WiFi},
      {Reachable | ConnectionRequired, WiFi, Offline, Offline},
      {Reachable | ConnectionRequired | IsWWAN, Cellular, Offline, Cellular},
      {IsWWAN, Cellular, Offline, Offline},
  };

  Launch();
  for (const auto& test : cases) {
    // -1 marks the row without flags, since 0 is a row of its own.
    SCOPED_TRACE(test.Flags.value_or(-1));
    Devices.Network.Flags = test.Flags;
    EXPECT_EQ(ConnectivityChecker::InternetStatus(), test.Internet);
    EXPECT_EQ(ConnectivityChecker::LocalWiFiStatus(), test.LocalWiFi);
    EXPECT_EQ(ConnectivityChecker::RemoteHostStatus(), test.Remote);
  }
  EXPECT_FALSE(ConnectivityChecker::IsHostReachable(""));
  // Seven rows asked three questions each, yet only three probes were made, and the empty host
  // name added none.
  EXPECT_THAT(Devices.Network.Probed, ElementsAre("0.0.0.0", "169.254.0.0", "example.org"));

  int changes = 0;
  ConnectivityChecker::Changed.Subscribe([&] { ++changes; });
  for (const auto& watcher : Devices.Network.Watchers) watcher(0);
  // Each of the three watchers raises Changed once.
  EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace tarn
