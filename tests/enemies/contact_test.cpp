// What touching each enemy does, by the level's rules.

#include <set>

#include "support/level_fixture.h"

namespace tarn {
namespace {

using enum DeathKind;

struct Killer {
  char Character;
  char Ground;
  int Left, Right;  // of what kills, after the first update
  int FeetY;        // at which the player is level with it
  std::set<DeathKind> Kinds;
  // The enemy's count stops here however often it kills; 0 means that its kills are not counted.
  int MostKills;
  bool IsCharger = false;
  // Whether its kill sets the level's CrawlerKill, which the patrollers 'p' and 'P' do as well as
  // the crawlers.
  bool CutsLow = false;
};

const Killer Killers[] = {
    {'c', '.', 332, 372, 240, {Impact}, 1, true},
    {'m', '.', 300, 404, 240, {Impact}, 2, true},
    {'n', '.', 300, 404, 240, {Impact}, 2, true},
    {'M', '.', 272, 432, 240, {Impact}, 2, true},
    {'N', '.', 272, 432, 240, {Impact}, 2, true},
    {'p', '#', 333, 373, 240, {Whole, Cut2, Cut3}, 2, false, true},
    {'P', '#', 330, 370, 240, {Whole, Cut2, Cut3}, 2, false, true},
    {'&', '-', 333, 373, 240, {Whole, Cut2, Cut3}, 2, false, true},
    {'$', '-', 330, 370, 240, {Whole, Cut2, Cut3}, 2, false, true},
    {'?', '.', 362, 382, 300, {Whole}, 0},
};

class EnemyContact : public LevelFixture {
 protected:
  static constexpr int HalfWidth = Figure::LocalBounds.Width / 2;

  // The enemy's cell is (320, 192, 64, 48).
  void LoadWith(char enemy, char ground) {
    LevelRows rows(9, "...........");
    rows[4][5] = enemy;
    rows[5].replace(3, 5, 5, ground);
    rows[7][0] = 'S';
    rows[8] = "###########";
    Load(rows);
  }

  // Runs a single update, because Left and Right hold only for where the enemy is after its first
  // one.
  bool DiesAt(int x, int feetY) {
    GetPlayer().Position = Vector2(x, feetY);
    Run(1);
    return GetPlayer().IsKilled();
  }

  void RetryAfterFreeze() {
    RunUntil([] { return !GameData::LevelEventFreeze; });
    Retry();
  }

  // The level holds one enemy, so the sum is that enemy's own count, or 0 if it is not among the
  // marked killers.
  int KillCount() {
    int count = 0;
    Entities().ForEachMarkedKiller([&](const auto& killer) { count += killer.KillCount; });
    return count;
  }
};

TEST_F(EnemyContact, OnePixelOfOverlapKillsAndNoneSpares) {
  for (const Killer& killer : Killers) {
    SCOPED_TRACE(killer.Character);
    for (const int overlap : {0, 1}) {
      // For 'c', x = 312 puts the player's right edge on 332, touching without overlap, and 313
      // overlaps by one pixel. The right side mirrors this with 392 and 391.
      for (const int x : {killer.Left - HalfWidth + overlap, killer.Right + HalfWidth - overlap}) {
        // This flag is static and outlives the level, so a touch in an earlier case would show up
        // in this one.
        GameData::ChargerTouched = false;
        LoadWith(killer.Character, killer.Ground);
        const bool kills = overlap > 0;
        EXPECT_EQ(DiesAt(x, killer.FeetY), kills) << x;
        EXPECT_EQ(GameData::ChargerTouched, kills && killer.IsCharger);
        EXPECT_EQ(GetLevel().CrawlerKill, kills && killer.CutsLow);
        RetryAfterFreeze();
      }
    }
  }
}

TEST_F(EnemyContact, KillsComeInTheirKindsAndAreCountedOverRetries) {
  for (const Killer& killer : Killers) {
    SCOPED_TRACE(killer.Character);
    LoadWith(killer.Character, killer.Ground);
    std::set<DeathKind> kinds;
    for (int kills = 1; kills <= 30; ++kills) {
      ASSERT_TRUE(DiesAt(killer.Left - HalfWidth + 1, killer.FeetY));
      kinds.insert(GetPlayer().GetDeathKind());
      RetryAfterFreeze();
      // Read after the retry, so the count has to survive it. For 'm' the values run 1, 2, 2 and
      // so on.
      ASSERT_EQ(KillCount(), std::min(kills, killer.MostKills));
    }
    // The sets must be equal, so each listed kind has to turn up at least once in the 30 kills,
    // and no other may.
    EXPECT_EQ(kinds, killer.Kinds);
  }
}

TEST_F(EnemyContact, ShootersBodiesAreHarmless) {
  for (const char shooter : {'u', 'd', 'l', 'r', '@'}) {
    LoadWith(shooter, '#');
    // The player stands in the middle of the shooter's cell, with its feet on the cell's lower
    // edge.
    EXPECT_FALSE(DiesAt(352, 240)) << shooter;
  }
}

}  // namespace
}  // namespace tarn
