// Random input must neither upset the sanitizers nor lead to a state that makes no sense.
//
// TARN_FUZZ_ROUNDS=100 makes a long run, and TARN_FUZZ_SEED names the first round's seed.

#include <cstdlib>
#include <set>
#include <typeindex>

#include "app/driver.h"
#include "app/monkey.h"
#include "replay/shipped_routes.h"
#include "shell/asset_loader.h"
#include "shell/data/game_data.h"
#include "shell/worlds.h"
#include "ui/controls/page_flip_panel.h"

namespace tarn {
namespace {

// Plays the game with random input and checks after each of the monkey's steps that the state
// still makes sense. ForEachSeed resets the files and devices and hands each round its seed. A
// round launches the game, or enters a level directly and follows part of its winning route, and
// then lets a Monkey loose. The loops stop at a failure, and the traced seed tells which run to
// repeat.
constexpr TimeSpan TimeInMenus = 3min;
constexpr TimeSpan TimeInALevel = 12s;
constexpr TimeSpan LongestTimeWithoutButtons = 10s;  // the splash and the loading after it

int Setting(const char* variable) {
  const char* text = std::getenv(variable);
  return text != nullptr ? ParseCount(text).value() : 1;
}

class RandomInput : public AppFixture {
 protected:
  // An unset variable counts as 1, so the default is one round with seed 1; seed 7 and 3 rounds
  // play 7, 8 and 9. The resets keep a round from depending on the one before it.
  void ForEachSeed(const std::function<void(int seed)>& play) {
    const int first = Setting("TARN_FUZZ_SEED");
    for (int seed = first; seed < first + Setting("TARN_FUZZ_ROUNDS") && !HasFailure(); ++seed) {
      SCOPED_TRACE("TARN_FUZZ_SEED=" + std::to_string(seed));
      Random::FixDefaultSeeds(seed);
      Devices.Documents.Files.clear();
      Devices.Network.Flags = reachability::Reachable;
      Devices.MusicPlayer.Playing = false;
      UpdatesPerDraw = 2;
      play(seed);
    }
  }

  void LetLoose(std::uint64_t seed, TimeSpan span) {
    Monkey monkey(*this, seed);
    const TimeSpan end = GetGame().TotalTime() + span;
    // The time without buttons counts from here, not from the launch or the route before it.
    lastOffer_ = GetGame().TotalTime();
    while (GetGame().TotalTime() < end && !HasFailure()) {
      for (int updates = monkey.Act(); updates > 0 && !HasFailure(); --updates) {
        Step();
        ExpectSense();
      }
    }
  }

  // Without the menus, which lead only to a world's first level and to half of the worlds.
  void LaunchInto(int levelIndex) {
    Launch();
    ScreenDirector& director = GetGame().Director();
    AssetLoader::LoadAll(GetGame().Content());
    director.RemoveScreen(*Top<ScreenBase>());
    director.AddScreen(std::make_unique<LevelScreen>(levelIndex - 1), PlayerIndex::One);
    GameData::TiltSensitivity = GameData::DefaultTiltSensitivity;
    GameData::IsPlaying = true;
  }

  // Chance alone would never get far from the start. One time in four the route is followed to its
  // end.
  void FollowRoute(int levelIndex, Random random) {
    const KeySequence keys = WinningKeys(levelIndex);
    const auto driver = MakeTouchDriver(*this);
    const auto length = static_cast<int>(keys.size());
    // For 300 keys, Next gives 0 to 399, and the hundred values from 300 up all become 300: the
    // one time in four.
    const int stop = std::min(random.Next(length * 4 / 3), length);
    const int usualPace = std::exchange(UpdatesPerDraw, 20);
    for (int next = 1; next < stop; ++next) {
      driver->Hold(keys[next]);
      Step();
    }
    // ForEachSeed sets the pace once a round, so without this the monkey and the later levels
    // would keep the route's.
    UpdatesPerDraw = usualPace;
  }

 private:
  void ExpectSense() {
    const std::vector<ScreenBase*> screens = GetGame().Director().GetScreens();
    ASSERT_FALSE(screens.empty());
    std::set<std::type_index> kinds;
    for (const ScreenBase* screen : screens) {
      EXPECT_TRUE(kinds.emplace(typeid(*screen)).second) << "twice: " << typeid(*screen).name();
    }

    const int page = PageFlipPanel::Tracker.CurrentPage;
    EXPECT_TRUE(page >= 0 && page <= FlickTracker::LastPage) << page;

    if (GameData::IsPlaying) {
      ASSERT_TRUE(kinds.contains(typeid(LevelScreen))) << "playing without a level";
    }
    if (Top<LevelScreen>() != nullptr) {
      const Vector2 position = GetPlayer().Position;
      EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y));
    }

    if (!Targets().Buttons.empty()) lastOffer_ = GetGame().TotalTime();
    EXPECT_LT(GetGame().TotalTime() - lastOffer_, LongestTimeWithoutButtons) << "stuck";
  }

  TimeSpan lastOffer_{};
};

TEST_F(RandomInput, FromAFirstAndASecondLaunch) {
  ForEachSeed([this](int seed) {
    for (const int launch : {0, 1}) {
      Launch();
      // The documents are cleared once a round, not between the two launches. Seed 3 gives the
      // monkeys 6 and 7, seed 4 gives 8 and 9, so no two share a seed.
      LetLoose(2 * seed + launch, TimeInMenus);
    }
  });
}

class RandomInputInWorld : public RandomInput, public testing::WithParamInterface<int> {};

TEST_P(RandomInputInWorld, InsideEveryLevel) {
  ForEachSeed([this](int seed) {
    for (int sector = 0; sector < LevelsPerWorld && !HasFailure(); ++sector) {
      const int index = GetParam() * LevelsPerWorld + sector;
      // The index stays below LevelCount, so no two pairs of seed and level share a number. The
      // route takes the complement, to draw its stopping point from another sequence than the
      // monkey's.
      const std::uint64_t levelSeed = std::uint64_t{LevelCount} * seed + index;
      SCOPED_TRACE("level " + std::to_string(index));
      LaunchInto(index);
      FollowRoute(index, Random(~levelSeed));
      LetLoose(levelSeed, TimeInALevel);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Each, RandomInputInWorld, testing::Range(0, LevelCount / LevelsPerWorld));

}  // namespace
}  // namespace tarn
