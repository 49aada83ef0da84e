#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>

#include "level/shipped_level.h"
#include "level/stranding_search.h"
#include "stage/cells.h"

namespace tarn {
namespace {

// The sanitizers slow the game tenfold, so there the search tries fewer moves on fewer levels.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool IsSlowBuild = true;
#else
constexpr bool IsSlowBuild = false;
#endif

SearchLimits Limits() { return {.FewerMoves = IsSlowBuild}; }

// Small levels, which it searches even there.
constexpr std::array SlowBuildLevels{0, 10, 16, 19, 37};

std::string Summary(const SearchReport& report, std::chrono::duration<double> time) {
  return std::to_string(report.PlaceCount) + " places, " + std::to_string(report.MoveCount) +
         " moves each, " + std::to_string(report.RetriedPlaceCount) + " retried with " +
         std::to_string(report.LaterMoveCount) + " more, " + std::to_string(report.LaterLookCount) +
         " seen again, " + std::to_string(report.SlippedMoveCount) + " tried with " +
         std::to_string(report.SlipCount) + " slips, " + std::to_string(report.UpdateCount) +
         " updates, " + std::to_string(report.DoomedPlaceCount) + " doomed, " +
         std::to_string(report.Strandings.size()) + " strandings, in " +
         std::to_string(time.count()) + " s";
}

using StrandingTest = ShippedLevelFixture;

TEST_P(StrandingTest, EveryPlaceOfRestLeavesAWayToEveryCollectibleLeft) {
  if (IsSlowBuild && std::ranges::find(SlowBuildLevels, GetParam()) == SlowBuildLevels.end()) {
    GTEST_SKIP() << "searched in optimised builds only";
  }
  const auto start = std::chrono::steady_clock::now();
  const SearchReport report = SearchForStrandings(*this, Limits(), RouteOf(GetParam()));
  const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
  std::cout << "level " << LevelNumber(GetParam()) << ": " << Summary(report, time) << '\n';

  EXPECT_FALSE(report.ReachedLimit)
      << "the search stopped after " << report.PlaceCount << " places";
  EXPECT_TRUE(report.Strandings.empty()) << report.Describe(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shipped, StrandingTest, testing::Range(0, PlayableLevelCount),
                         NameOfIndex);

// A pit that the runner can only cross by a slab, with a collectible behind the start.
LevelRows Crossing(const std::string& bridge) {
  return {
      "####################",    //
      "#..................#",    //
      "#..................#",    //
      "#..................#",    //
      "#..................#",    //
      "#..................#",    //
      "#..................#",    //
      "#..................#",    //
      "#..................#",    //
      "#...." + bridge + "..#",  //
      "#..................#",    //
      "#..................#",    //
      "#o..S.....x......o.#",    //
      "######.........#####",    //
      "######.........#####",    //
      "######.........#####",    //
  };
}

class StrandingSearchTest : public LevelFixture {
 protected:
  // Searches the level, which must strand the runner, and only once its one slab has given way, or
  // must not.
  void ExpectStrandedBySlab(const LevelRows& rows, bool isStranded) {
    Load(rows);
    const SearchReport report = SearchForStrandings(*this, Limits());
    EXPECT_FALSE(report.ReachedLimit);
    EXPECT_EQ(!report.Strandings.empty(), isStranded) << report.Describe(0);
    for (const Stranding& stranding : report.Strandings) EXPECT_EQ(stranding.At.Slabs, 1u);
  }
};

TEST_F(StrandingSearchTest, FindsTheRunnerThatASlabLeftBehind) {
  Load(Crossing("............"));
  const SearchReport report = SearchForStrandings(*this, Limits());
  EXPECT_FALSE(report.ReachedLimit);
  ASSERT_FALSE(report.Strandings.empty());
  const Stranding& stranding = report.Strandings.front();
  EXPECT_EQ(report.CollectibleCells.at(stranding.Collectible), (Point{1, 12}));
  EXPECT_GE(stranding.At.Cell.X, 15);
  EXPECT_EQ(stranding.At.Slabs, 1u);
  EXPECT_TRUE(stranding.WayIsExact);

  // The way is one that a route can take.
  Load(Crossing("............"));
  Play(stranding.Way);
  EXPECT_FALSE(GetPlayer().IsKilled());
  EXPECT_EQ(CellAt(GetPlayer().Position - Vector2(0, 1)), stranding.At.Cell);
}

TEST_F(StrandingSearchTest, PassesTheSameLevelWithAWayBack) {
  Load(Crossing("~~~~~~~~~~~_"));
  const SearchReport report = SearchForStrandings(*this, Limits());
  EXPECT_FALSE(report.ReachedLimit);
  EXPECT_TRUE(report.Strandings.empty()) << report.Describe(0);
}

// A pit of spikes too wide to jump, crossed on a wide slab. Without the slab, a gap in the spikes
// gives a foothold on the way: one cell that only a jump to the update lands in, or two that leave
// room for a slip of the hand.
LevelRows Foothold(const std::string& spikes) {
  return {
      "####################",        //
      "#..................#",        //
      "#..................#",        //
      "#..................#",        //
      "#..................#",        //
      "#..................#",        //
      "#..................#",        //
      "#..................#",        //
      "#..................#",        //
      "#..................#",        //
      "#..................#",        //
      "#..................#",        //
      "#o.S.....\".......o.#",       //
      "######........######",        //
      "######" + spikes + "######",  //
      "####################",        //
  };
}

TEST_F(StrandingSearchTest, ANarrowFootholdIsNoWayOnOnceTheSlabHasGone) {
  struct Case {
    const char* Spikes;
    bool IsStranded;
  };
  for (const auto [spikes, isStranded] : {Case{"^^.^^^^^", true}, Case{"^^..^^^^", false}}) {
    SCOPED_TRACE(spikes);
    ExpectStrandedBySlab(Foothold(spikes), isStranded);
  }
}

// A pit too deep to climb out of, beside the start and the collectible. Arc traps on its floor
// all strike at once.
LevelRows Pit(const std::string& bottom) {
  return {
      "####################",      //
      "#..................#",      //
      "#..................#",      //
      "#..................#",      //
      "#..................#",      //
      "#..................#",      //
      "#..................#",      //
      "#..................#",      //
      "#..................#",      //
      "#o..S...#..........#",      //
      "#########..........#",      //
      "#########..........#",      //
      "#########..........#",      //
      "#########..........#",      //
      "#########" + bottom + "#",  //
      "####################",      //
  };
}

TEST_F(StrandingSearchTest, FindsTheRunnerThatLivesOnInAPit) {
  Load(Pit(".........."));
  const SearchReport report = SearchForStrandings(*this, Limits());
  ASSERT_FALSE(report.Strandings.empty());
  EXPECT_GE(report.Strandings.front().At.Cell.X, 9);
  EXPECT_EQ(report.Strandings.front().At.Cell.Y, 14);
}

TEST_F(StrandingSearchTest, ExcusesAPitWhoseFloorKillsWithinSeconds) {
  Load(Pit("tttttttttt"));
  const SearchReport report = SearchForStrandings(*this, Limits());
  EXPECT_TRUE(report.Strandings.empty()) << report.Describe(0);
  EXPECT_GT(report.DoomedPlaceCount, 0);
}

// The same pit, with a floor of saws far below that rises through the rock after a while: it
// takes a runner in the pit well after the few seconds that a pit of spikes allows.
TEST_F(StrandingSearchTest, ExcusesAPitThatARisingFloorOfSawsWillTake) {
  LevelRows rows = Pit("..........");
  rows.pop_back();
  rows.insert(rows.end(), 12, "####################");
  rows.push_back("#U.U.U.U.U.U.U.U.U.#");
  rows.push_back("####################");
  Load(rows);
  const SearchReport report = SearchForStrandings(*this, Limits());
  EXPECT_TRUE(report.Strandings.empty()) << report.Describe(0);
  EXPECT_GT(report.DoomedPlaceCount, 0);
}

// A climb by a slab to a ledge and its collectible, ahead of a floor of saws that rises through the
// rock and takes whoever stays below. Once the slab has fallen with the runner, the runner is cut
// off from the ledge, not lost; a step beside the slab gives a way round.
LevelRows ClimbAheadOfSaws(const std::string& step) {
  LevelRows rows{
      "####################",            //
      "#..................#",            //
      "#..................#",            //
      "#..................#",            //
      "#........o.........#",            //
      "#.......~~_........#",            //
      "#..................#",            //
      "#..................#",            //
      "#........x.........#",            //
      "#..........." + step + ".....#",  //
      "#..................#",            //
      "#..................#",            //
      "#...S..............#",            //
  };
  rows.insert(rows.end(), 20, "####################");
  rows.push_back("#U.U.U.U.U.U.U.U.U.#");
  rows.push_back("####################");
  return rows;
}

TEST_F(StrandingSearchTest, ARisingFloorExcusesNoRunnerThatASlabCutOff) {
  struct Case {
    const char* Step;
    bool IsStranded;
  };
  for (const auto [step, isStranded] : {Case{"..", true}, Case{"~_", false}}) {
    SCOPED_TRACE(step);
    ExpectStrandedBySlab(ClimbAheadOfSaws(step), isStranded);
  }
}

// A crossing by a slab, as above, to a floor with a ledge over it. A wall of saws in the far wall
// sets off along the floor after a few seconds: it takes whoever waits on the floor, but passes
// under the ledge.
LevelRows CrossingAheadOfSaws() {
  return {
      "########################",  //
      "#......................#",  //
      "#......................#",  //
      "#......................#",  //
      "#......................#",  //
      "#......................#",  //
      "#......................#",  //
      "#......................#",  //
      "#......................#",  //
      "#......................#",  //
      "#................~~_...#",  //
      "#......................#",  //
      "#o..S.....x............C",  //
      "######.........#########",  //
      "######.........#########",  //
      "######.........#########",  //
  };
}

TEST_F(StrandingSearchTest, AWallOfSawsExcusesNoRunnerThatCanClimbOutOfItsWay) {
  Load(CrossingAheadOfSaws());
  const SearchReport report = SearchForStrandings(*this, Limits());
  EXPECT_FALSE(report.ReachedLimit);

  // Among the places named are some where the saws take a runner that waits there, within the
  // 15 s that a lost runner is given.
  int inTheWay = 0;
  for (const Stranding& stranding : report.Strandings) {
    if (!stranding.WayIsExact) continue;
    Load(CrossingAheadOfSaws());
    Play(stranding.Way);
    if (RunUntilKilled("-", 15 * 60)) ++inTheWay;
  }
  EXPECT_GT(inTheWay, 0) << report.Describe(0);
}

// A slab over a pit of spikes, on the way down to the collectible, ahead of a floor of saws that
// rises through the rock and takes whoever stays, if there is one.
LevelRows DropAheadOfSaws(bool hasSaws) {
  LevelRows rows{
      "####################",  //
      "#..................#",  //
      "#..................#",  //
      "#..................#",  //
      "#..................#",  //
      "#..................#",  //
      "#..................#",  //
      "#..................#",  //
      "#..................#",  //
      "#..................#",  //
      "#..................#",  //
      "#..................#",  //
      "#...S.....x........#",  //
      "######.............#",  //
      "######.........o...#",  //
      "######^^^^^^^^^#####",  //
  };
  rows.insert(rows.end(), 17, "####################");
  if (hasSaws) rows.push_back("#U.U.U.U.U.U.U.U.U.#");
  rows.push_back("####################");
  return rows;
}

// Once the slab has given way under a runner that turned back, the collectible below is out of
// its reach. The floor of saws takes that runner, which has left the collectible below it, as it
// takes whoever lingers.
TEST_F(StrandingSearchTest, ARisingFloorExcusesARunnerThatASlabCutOffFromACollectibleBelow) {
  for (const bool hasSaws : {true, false}) {
    SCOPED_TRACE(hasSaws ? "saws" : "no saws");
    ExpectStrandedBySlab(DropAheadOfSaws(hasSaws), !hasSaws);
  }
}

// A shelf that ends in a cell of spikes, above a basin too deep to climb out of, which a wall of
// saws sweeps from the far side after a few seconds: whoever drops in is lost. A collectible hangs
// far out over the basin, where the longest jumps from the shelf end.
LevelRows FarOverABasin(int collectibleRow) {
  LevelRows rows{
      "####################",  //
      "#..................#",  //
      "#..................#",  //
      "#..................#",  //
      "#..................#",  //
      "#..................#",  //
      "#..................#",  //
      "#.S....^...........#",  //
  };
  rows.insert(rows.end(), 20, "########...........#");
  for (const int row : {21, 24, 27}) rows[row].back() = 'C';
  rows.insert(rows.end(), 2, "####################");
  rows.at(collectibleRow)[15] = 'o';
  return rows;
}

// In this row only a run to the spikes with a jump just before them reaches the collectible, but
// then however its keys slip.
TEST_F(StrandingSearchTest, AJumpJustBeforeTheSpikesReachesFarOut) {
  Load(FarOverABasin(12));
  const SearchReport report = SearchForStrandings(*this, Limits());
  EXPECT_FALSE(report.ReachedLimit);
  EXPECT_TRUE(report.Strandings.empty()) << report.Describe(0);
}

// A row higher, that jump touches the collectible only with every key to the update: the same jump
// two updates early lives too, but passes it by. So the runner is stranded on the shelf from the
// start.
TEST_F(StrandingSearchTest, ACollectibleThatOnlyAJumpToTheUpdateTouchesIsOutOfReach) {
  Load(FarOverABasin(11));
  const SearchReport report = SearchForStrandings(*this, Limits());
  EXPECT_FALSE(report.ReachedLimit);
  ASSERT_FALSE(report.Strandings.empty());
  for (const Stranding& stranding : report.Strandings) EXPECT_EQ(stranding.At.Cell.Y, 7);
}

// Back in the row that the jump reaches, under a pulse from the ceiling that shines across its path
// when a run made at once would pass: the runner waits on the shelf for the pulse to go off.
TEST_F(StrandingSearchTest, AJumpJustBeforeTheSpikesWaitsForThePulseToGoOff) {
  LevelRows rows = FarOverABasin(12);
  rows[1][12] = 'v';
  Load(rows);
  const SearchReport report = SearchForStrandings(*this, Limits());
  EXPECT_FALSE(report.ReachedLimit);
  EXPECT_TRUE(report.Strandings.empty()) << report.Describe(0);
}

// A shaft drops the runner on a slab over spikes that gives way half a second later: only a run to
// its end and a jump there, made at once, lands on the one-cell ledge with the collectible.
LevelRows SlabBelowAShaft() {
  return {
      "####################",  //
      "#..................#",  //
      "#.S................#",  //
      "###.################",  //
      "###.#..............#",  //
      "###.#..............#",  //
      "###................#",  //
      "###................#",  //
      "###................#",  //
      "###................#",  //
      "###................#",  //
      "###.x..............#",  //
      "###.........o......#",  //
      "###........._......#",  //
      "###^^^^^^^^^^^^^^^^#",  //
      "####################",  //
  };
}

TEST_F(StrandingSearchTest, AJumpMadeAtOnceFromASlabReachesTheLedgeBeyond) {
  Load(SlabBelowAShaft());
  const SearchReport report = SearchForStrandings(*this, Limits());
  EXPECT_FALSE(report.ReachedLimit);
  EXPECT_TRUE(report.Strandings.empty()) << report.Describe(0);
}

}  // namespace
}  // namespace tarn
