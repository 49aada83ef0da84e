/*
 * Loads small levels with chargers in them and follows their cycle: Waiting, Dropping, Resting,
 * Rising, then Waiting again. Hang builds the usual level, ShowPlayerAt sets off the chargers that
 * react to the player, and RunUntilPhase steps the game and returns how many updates that took, at
 * 60 to the second. The charger that Hang returns belongs to the level just loaded, so each case
 * calls Hang anew.
 */
#include "shell/audio/sound_names.h"
#include "support/level_fixture.h"

namespace tarn {
namespace {

using enum ChargerPhase;

class Chargers : public LevelFixture {
 protected:
  // The charger hangs about x = 352, between a ceiling that ends at y = 48 and a floor at y = 384.
  // The player stands under that floor, out of its way.
  ChargerEnemy& Hang(char charger, char ceiling = '#', char floor = '#') {
    LevelRows rows(12, "...........");
    rows[0][5] = ceiling;
    rows[1][5] = charger;
    rows[8][5] = floor;
    rows[10][0] = 'S';
    rows[11] = "###########";
    Load(rows);
    ChargerEnemy* found = nullptr;
    ForEachIn([&](ChargerEnemy& each) { found = &each; }, Entities().SmallChargers,
              Entities().MediumChargers, Entities().LargeChargers);
    return *found;
  }

  void ShowPlayerAt(float x) {
    const float before = std::exchange(GetPlayer().Position.x, x);
    Run(1);
    GetPlayer().Position.x = before;
  }

  // Empty if the phase is not reached, which also fails a comparison with an expected count.
  std::optional<int> RunUntilPhase(const ChargerEnemy& charger, ChargerPhase phase) {
    return RunUntil([&] { return charger.Phase() == phase; });
  }
};

TEST_F(Chargers, DropOnThePlayerLandRestAndClimbBack) {
  struct Case {
    char Character;
    Rectangle Contact;  // while it hangs
    int Reach;          // px from its middle
    float DropSpeed;
    int Amplitude;
    float Pitch;
  };
  std::vector<float> pitches;
  Devices.Audio.OnPlay = [&](std::string_view name, const SoundSettings& settings) {
    if (name == ImpactSound) pitches.push_back(settings.Pitch);
  };
  for (const Case& c : {Case{'c', {332, 54, 40, 36}, 44, 600, 3, 0.6f},
                        Case{'m', {300, 54, 104, 80}, 64, 550, 7, 0.3f},
                        Case{'M', {272, 60, 160, 120}, 96, 550, 9, 0}}) {
    SCOPED_TRACE(c.Character);
    pitches.clear();
    ChargerEnemy& charger = Hang(c.Character);
    Run(100);
    EXPECT_EQ(charger.ContactRectangle(), c.Contact);

    // The player reaches 20 px to each side. For 'c', x = 288 puts its edge at 308 = 352 - 44,
    // which only touches the reach; 289 overlaps it by a pixel and starts the drop.
    ShowPlayerAt(352 - c.Reach - 20);
    EXPECT_EQ(charger.Phase(), Waiting);
    ShowPlayerAt(352 - c.Reach - 19);
    EXPECT_NEAR(charger.Velocity().y, c.DropSpeed / 60, 0.01);

    ASSERT_TRUE(RunUntilPhase(charger, Resting));
    EXPECT_TRUE(GetLevel().IsShaking);
    EXPECT_EQ(GetLevel().ShakeAmplitude, c.Amplitude);
    Run(1);
    EXPECT_EQ(charger.BodyRectangle().Bottom(), 384);

    // With those two updates, 0.3 s.
    EXPECT_EQ(RunUntilPhase(charger, Rising), 16);
    EXPECT_NEAR(charger.Velocity().y, -200.0f / 60, 0.01);
    ASSERT_TRUE(RunUntilPhase(charger, Waiting));
    Run(100);
    EXPECT_EQ(charger.ContactRectangle(), c.Contact);
    EXPECT_EQ(pitches, std::vector{c.Pitch});
  }
  // The callback refers to pitches, a local of this test, so it must not outlive the body.
  Devices.Audio.OnPlay = nullptr;
}

TEST_F(Chargers, TimedOnesKeepTheirRhythmWhereverThePlayerIs) {
  for (const auto& [character, firstWait] : {std::pair{'n', 18}, std::pair{'N', 72}}) {
    SCOPED_TRACE(character);
    ChargerEnemy& charger = Hang(character);
    GetPlayer().Position.x = 352;
    EXPECT_EQ(RunUntilPhase(charger, Dropping), firstWait);
    ASSERT_TRUE(RunUntilPhase(charger, Waiting));
    EXPECT_EQ(RunUntilPhase(charger, Dropping), 18);
  }
}

TEST_F(Chargers, LedgesStopThemBothWaysAndMarkersEndTheClimb) {
  for (const char ceiling : {'-', ','}) {
    ChargerEnemy& charger = Hang('n', ceiling, '-');
    ASSERT_TRUE(RunUntilPhase(charger, Resting));
    Run(1);
    EXPECT_EQ(charger.BodyRectangle().Bottom(), 384);
    ASSERT_TRUE(RunUntilPhase(charger, Waiting));
    Run(1);
    EXPECT_EQ(charger.BodyRectangle().Top(), 48);
  }
}

TEST_F(Chargers, ALandingDuringAShakeLengthensIt) {
  struct Case {
    char Character;
    TimeSpan Added;
    int Amplitude;
  };
  for (const Case& c : {Case{'c', 100ms, 3}, Case{'m', 250ms, 7}, Case{'n', 0ms, 1},
                        Case{'M', 250ms, 9}, Case{'N', 250ms, 9}}) {
    SCOPED_TRACE(c.Character);
    ChargerEnemy& charger = Hang(c.Character);
    ShowPlayerAt(352);
    Level& level = GetLevel();
    // Set after ShowPlayerAt's update, so that only the updates counted below come off the 5 s.
    // The amplitude starts at 1, so 'n' still showing 1 means its landing left the shake alone.
    level.IsShaking = true;
    level.ShakeAmplitude = 1;
    level.ShakeTime = 5s;
    const int updates = RunUntilPhase(charger, Resting).value();
    EXPECT_EQ(level.ShakeTime, 5s - updates * Game::Step + c.Added);
    EXPECT_EQ(level.ShakeAmplitude, c.Amplitude);
  }
}

TEST_F(Chargers, EveryTimedLargeOneSoundsItsLanding) {
  Load({"##########", "..M..N..N.", "..........", "..........", "..........", "S.........",
        "##########"});
  // The player's edge is at 32 + 20 = 52 and the reach of 'M' starts at 160 - 96 = 64, so 'M'
  // stays up and both sounds come from the 'N' pair.
  ASSERT_TRUE(RunUntilPhase(Entities().LargeChargers[2], Resting));
  EXPECT_EQ(Devices.Audio.PlayingCount(ImpactSound), 2);
}

TEST_F(Chargers, ADeadPlayerSetsNoneOff) {
  ChargerEnemy& charger = Hang('c');
  GetLevel().KillPlayer({}, DeathKind::Whole);
  ASSERT_TRUE(RunUntil([&] { return !GetPlayer().IsAlive; }));
  ShowPlayerAt(352);
  EXPECT_EQ(charger.Phase(), Waiting);
}

}  // namespace
}  // namespace tarn
