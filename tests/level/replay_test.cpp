/*
 * Plays short routes in a small room and checks what the route and option parsers accept, refuse
 * and write back. Route text becomes steps, steps become one set of keys per update, and a range
 * of those folds back into steps and text.
 */
#include <gmock/gmock.h>

#include "replay/options.h"
#include "support/level_fixture.h"

namespace tarn {
namespace {

using ReplayTest = LevelFixture;

TEST_F(ReplayTest, ARouteWinsOnlyWithItsJump) {
  const LevelRows room{"............", "............", "............", "............",
                       "............", "............", "S..^^......o", "============"};
  Load(room);
  Play(ParseRoute("141 -\r\n\r\n22 R\n6 RJ\n90 R"));
  EXPECT_TRUE(HasWon());

  Load(room);
  // At 131 updates this run is longer than the 22 + 6 + 90 = 118 above, so it fails for want of
  // the jump and not of time.
  Play(ParseRoute("141 -\n131 R\n"));
  EXPECT_FALSE(HasWon());
}

TEST(Route, ABadLineIsNamed) {
  for (const std::string line :
       {"R", "5", "-1 R", "5 X", "5 LR", "5 RR", "5 R J", "5x R", "99999999999 R"}) {
    EXPECT_THAT([&] { ParseRoute("1 -\n" + line, "way.txt"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("way.txt: line 2")))
        << line;
  }
}

TEST(Route, IsWrittenOnOneLineAsItIsRead) {
  const Route route = ParseRoute("141 -\n6 RJ\n30 R\n6 LJ\n");
  const KeySequence keys = KeysOf(route);
  EXPECT_EQ(keys.size(), 183u);
  EXPECT_EQ(RouteText(StepsOf(keys.begin(), keys.end())), "141 -; 6 RJ; 30 R; 6 LJ");
  // Updates 140 to 149 hold the last of the 141 waits, the 6 of the jump and 3 of the run.
  EXPECT_EQ(RouteText(StepsOf(keys.begin() + 140, keys.begin() + 150)), "1 -; 6 RJ; 3 R");
}

TEST(ReplayOptions, TakesOptionsAnywhereAndRefusesBadOnes) {
  using Arguments = std::vector<const char*>;
  const auto options = ReplayOptions::Parse(
      Arguments{"--index", "25", "g", "l", "--shot", "9", "b.png", "r", "--shot", "0", "a.png"});
  EXPECT_EQ(options.RouteFile, "r");
  EXPECT_EQ(options.LevelIndex, 25);
  EXPECT_THAT(options.Shots,
              testing::ElementsAre(testing::Pair(0, "a.png"), testing::Pair(9, "b.png")));

  for (const Arguments& bad : {Arguments{"g", "l"},
                               {"g", "l", "r", "--index", "80"},
                               {"g", "l", "r", "--shot", "5"},
                               {"g", "l", "r", "--fast"}}) {
    EXPECT_THROW(ReplayOptions::Parse(bad), std::invalid_argument);
  }
}

}  // namespace
}  // namespace tarn
