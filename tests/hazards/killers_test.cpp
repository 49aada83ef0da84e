/*
 * Checks the things that kill on touch: from which pixel they are deadly, which kinds of death
 * they cause, and how traps, saws and blocks move. One table of killers serves two tests, one with
 * the player just outside the shape and one with the player just inside. The others follow a
 * single moving hazard through its updates and compare its times and places.
 */
#include <set>

#include "hazards/hazard_fixture.h"

namespace tarn {
namespace {

using enum DeathKind;
using testing::ElementsAre;

class Killers : public HazardFixture {
 protected:
  int KillsShown() {
    int kills = 0;
    Entities().ForEachMarkedKiller([&](const auto& killer) { kills += killer.KillCount; });
    return kills;
  }
};

// One killer with two places for the player, the deadly one and its harmless neighbour.
struct Killer {
  const char* Character;
  Point Touching;  // the top left of the player's rectangle
  Point Clear;     // one pixel from there
  // The kinds of death that must turn up over many kills, and no others.
  std::set<DeathKind> Kinds;
  // The number of kills at which the killer's display stops counting; 0 if it shows none.
  int MostKillsShown = 0;
  int Wait = 0;  // updates until it is deadly
};

const std::set<DeathKind> SawCuts{Cut1, Cut2, Cut3, Cut5};
const std::set<DeathKind> OrbitCuts{Cut1, Cut2, Cut3, Block4, Cut5};

// 652 + 20 = 672 puts the player's middle over the cell's. Then ^ kills with the feet at 334 + 80
// = 414 and spares at 413. D and C mirror each other: 711 - 672 and 672 - (593 + 40) are both 39.
const Killer AllKillers[] = {
    {"^", {652, 334}, {652, 333}, {Whole}},      {"X", {652, 406}, {652, 407}, {Block6}, 1},
    {"t", {652, 305}, {652, 304}, {Whole}},      {"T", {703, 360}, {704, 360}, {Whole}, 0, 150},
    {"f", {652, 313}, {652, 312}, {Whole}},      {"F", {652, 439}, {652, 440}, {Whole}, 0, 150},
    {"*", {652, 471}, {652, 472}, SawCuts, 2},   {"b", {711, 380}, {712, 380}, SawCuts, 2},
    {"g", {903, 380}, {904, 380}, OrbitCuts, 2}, {"q", {1055, 330}, {1056, 330}, OrbitCuts, 2},
    {"D", {711, 380}, {712, 380}, {Impact}, 2},  {"C", {593, 380}, {592, 380}, {Impact}, 2},
    {"U", {730, 380}, {731, 380}, {Impact}, 2},
};

TEST_F(Killers, SpareAPlayerOnePixelOutsideTheirShape) {
  for (const Killer& killer : AllKillers) {
    SCOPED_TRACE(killer.Character);
    Load(RoomWith({killer.Character}));
    // Without the wait a trap that is still off would spare the player at any distance.
    Run(killer.Wait);
    StepWithPlayerAt(killer.Clear);
    EXPECT_FALSE(GetPlayer().IsKilled());
  }
}

TEST_F(Killers, KillInTheirOwnWaysAndShowItAfterARetry) {
  for (const Killer& killer : AllKillers) {
    SCOPED_TRACE(killer.Character);
    // This flag is static and would carry over from the killer before.
    GameData::DeadlyStripTouched = false;
    Load(RoomWith({killer.Character}));
    std::set<DeathKind> kinds;
    // Kills are repeated because one killer can have several kinds. If five were equally likely,
    // 40 tries would miss a given one about once in 7500 runs.
    for (int kills = 0; kills < 40; ++kills) {
      // For a limit of 2 the sums run 0, 1, 2, 2 and so on, so the marks outlast a retry and then
      // stop growing.
      ASSERT_EQ(KillsShown(), std::min(kills, killer.MostKillsShown));
      Run(killer.Wait);
      StepWithPlayerAt(killer.Touching);
      ASSERT_TRUE(GetPlayer().IsKilled());
      kinds.insert(GetPlayer().GetDeathKind());
      Retry();
    }
    EXPECT_EQ(kinds, killer.Kinds);
    EXPECT_EQ(GameData::DeadlyStripTouched, killer.Character[0] == '^');
  }
}

TEST_F(Killers, TrapsTakeTurnsEveryTwoAndAHalfSeconds) {
  Load(RoomWith({"tT"}));
  const TimedTrap& leading = Entities().LeadingTraps[0];
  const TimedTrap& trailing = Entities().TrailingTraps[0];

  std::vector<int> changes;
  for (int update = 1; update <= 620; ++update) {
    const bool wasActive = leading.IsActive();
    Run(1);
    // Exactly one of the two is active after each update, with no gap and no overlap.
    ASSERT_NE(leading.IsActive(), trailing.IsActive()) << update;
    if (leading.IsActive() != wasActive) changes.push_back(update);
  }
  // The leading trap comes on with the first update and then changes about every 150, which is 2.5
  // seconds.
  EXPECT_THAT(changes, ElementsAre(1, 150, 300, 451, 600));
}

TEST_F(Killers, ASafeTrapSparesThePlayer) {
  Load(RoomWith({"T"}));
  StepWithPlayerAt(Cell.Location());
  EXPECT_FALSE(GetPlayer().IsKilled());
}

TEST_F(Killers, ARollingSawTurnsAtBlocksLedgesAndMarkers) {
  for (const char* end : {"=", "-", ","}) {
    SCOPED_TRACE(end);
    Load(RoomWith({"b", ".", ".", end}));
    const RollingHazard& saw = Entities().RollingHazards[0];
    ASSERT_TRUE(RunUntil([&] { return saw.Direction == -1; }));
    // It turns one row above the top of row 11, at 480, whichever of the three is there.
    EXPECT_NEAR(saw.Position().y, 11 * 48 - 48, 2.01f);
  }
}

TEST_F(Killers, AnOrbitingSawStartsOnItsArmAndTurnsTheWayItWasPlaced) {
  Load(RoomWith({"gG"}));
  const auto& saws = Entities().SmallOrbitHazards;
  EXPECT_EQ(saws[0].Center(), Centre + Vector2(192, 0));

  Run(1);
  // The straight distance covered in one update on a circle of 192 px.
  EXPECT_NEAR(glm::distance(saws[0].Center(), saws[0].PreviousCenter()), 10.67f, 0.01f);

  Run(27);  // a quarter turn
  // 28 updates of about 10.67 px come close to the quarter circle of 302 px, and near its end the
  // height hardly changes. The second saw goes round the other way and is above its middle.
  EXPECT_NEAR(saws[0].Center().y, Centre.y + 192, 0.1f);
  EXPECT_NEAR(saws[1].Center().y, Centre.y - 192, 0.1f);
}

TEST_F(Killers, MovingBlocksWaitFourSecondsAndThenNeverStop) {
  const std::pair<const char*, Vector2> speeds[] = {
      {"D=", {100, 0}}, {"C", {-100, 0}}, {"U", {0, -150}}};
  for (const auto& [things, speed] : speeds) {
    SCOPED_TRACE(things);
    Load(RoomWith({things}));
    const MovingBlock* block = nullptr;
    Entities().ForEachMovingBlock([&](const MovingBlock& only) { block = &only; });

    EXPECT_EQ(RunUntil([&] { return block->Rotation() != 0; }), 60);
    // The 60 updates up to the first rotation are already part of the 240.
    EXPECT_EQ(RunUntil([&] { return block->Position() != Centre; }), 240 - 60);
    Run(119);
    // The update that ended the wait and these 119 make two seconds. D has gone 200 px by then,
    // through the block beside it.
    EXPECT_LT(glm::distance(block->Position(), Centre + 2.0f * speed), 0.1f);
  }
}

}  // namespace
}  // namespace tarn
