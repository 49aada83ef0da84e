/*
 * Drives the game loop by hand on a clock that moves when a test moves it, and counts the updates
 * and draws that reach a registered component. The fixture runs the loop's start-up once; after
 * that a frame is a clock advance followed by a tick. The tests hold the loop to a fixed step.
 */
#include "kit/game.h"

#include <gtest/gtest.h>

#include "kit/headless/headless_platform.h"

namespace kit {
namespace {

struct Counter : GameComponent {
  int Updates = 0;
  int Draws = 0;
  TimeSpan DrawnTime{};

  void Update(const GameTime&) override { ++Updates; }
  void Draw(const GameTime& time) override {
    EXPECT_GE(time.Elapsed, Game::Step);
    ++Draws;
    DrawnTime += time.Elapsed;
  }
};

struct GameLoop : testing::Test {
  GameLoop() {
    Loop.AddComponent(Seen);
    Loop.Run();
  }

  void Frame(TimeSpan after) {
    Host.SystemClock.Time += after;
    Loop.Tick();
  }

  HeadlessPlatform Host{"."};
  Game Loop{Host.AsPlatform()};
  Counter Seen;
};

TEST_F(GameLoop, RunsAtTheSameSpeedOnAnyDisplay) {
  for (const int hertz : {30, 50, 60, 144}) {
    // Assignment clears the counts in place, so the loop keeps its registered component.
    Seen = {};
    for (int frame = 0; frame < 10 * hertz; ++frame) Frame(TimeSpan(1s) / hertz);
    EXPECT_NEAR(Seen.Updates, 600, 1) << hertz;
    EXPECT_NEAR(Seen.Draws, 10 * std::min(hertz, 60), 1) << hertz;
    EXPECT_EQ(Seen.DrawnTime, Seen.Updates * Game::Step) << hertz;
  }
}

TEST_F(GameLoop, UnevenFramesAtSixtyHertzGetOneUpdateEach) {
  for (int frame = 1; frame <= 100; ++frame) {
    // The first frame is 1 ms short of a step and must still get its update.
    Frame(Game::Step + (frame % 2 == 0 ? 1ms : -1ms));
    ASSERT_EQ(Seen.Updates, frame);
  }
}

TEST_F(GameLoop, CatchUpIsBoundedAndCanBeWaived) {
  Frame(1min);
  // A frame of no length would expose any backlog kept from the minute before.
  Frame(0s);
  EXPECT_EQ(Seen.Updates, Game::MaxUpdatesPerFrame);

  Host.SystemClock.Time += 1min;
  Loop.ResetElapsedTime();
  Frame(0s);
  EXPECT_EQ(Seen.Updates, Game::MaxUpdatesPerFrame);
  EXPECT_EQ(Loop.TimeUntilNextUpdate(), Game::Step);
}

TEST_F(GameLoop, NoTimePassesWhileInactive) {
  Loop.SetActive(false);
  Frame(1s);
  Host.SystemClock.Time += 1s;
  Loop.SetActive(true);
  Frame(Game::Step);
  EXPECT_EQ(Seen.Updates, 1);
}

}  // namespace
}  // namespace kit
