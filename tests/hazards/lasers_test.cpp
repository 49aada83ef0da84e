/*
 * Checks the laser emitters: which ways they shine, whom a beam kills or misses, what shields the
 * player, how emitters pulse, travel and spin, and how beams are drawn. Most tests put an emitter
 * into the cell under test, place the player's rectangle beside it for one update and look whether
 * that killed.
 */
#include "hazards/hazard_fixture.h"

namespace tarn {
namespace {

using enum DeathKind;
using testing::AnyOf;

class Lasers : public HazardFixture {
 protected:
  // Each puts the player's middle 200 px from the emitter.
  static constexpr Point ToTheRight{852, 368};
  static constexpr Point ToTheLeft{452, 368};
  static constexpr Point Below{652, 568};
  static constexpr Point Above{652, 168};

  const LaserEmitter& Laser() { return Entities().LaserEmitters.at(0); }

  // The emitter comes last.
  std::vector<SpriteQuad> BeamSprites() {
    return QuadsBatched([&](SpriteBatch& batch) { Laser().DrawBeams(batch); });
  }

  // Loads the room again for each side, so each try starts with a living player and the emitter in
  // its first state. The letters come out in the order R, L, D, U, and the expected strings have
  // to follow it.
  std::string SidesHit(const char* character) {
    const std::pair<char, Point> sides[] = {
        {'R', ToTheRight}, {'L', ToTheLeft}, {'D', Below}, {'U', Above}};
    std::string hit;
    for (const auto& [name, place] : sides) {
      Load(RoomWith({character}));
      StepWithPlayerAt(place);
      if (GetPlayer().IsKilled()) hit += name;
    }
    return hit;
  }
};

TEST_F(Lasers, EachKindShinesItsOwnWays) {
  // V, E and W hit nothing here because their pulse starts with the beam off, unlike that of v, e
  // and w.
  const std::pair<const char*, const char*> kinds[] = {
      {"h", "RLDU"}, {"i", "RL"}, {"y", "D"}, {"a", "U"}, {"k", "R"}, {"z", "L"},
      {"v", "D"},    {"e", "R"},  {"w", "L"}, {"V", ""},  {"E", ""},  {"W", ""}};
  for (const auto& [character, sides] : kinds) EXPECT_EQ(SidesHit(character), sides) << character;
}

TEST_F(Lasers, CutAMovingPlayerAndBlowUpAStandingOne) {
  Load(RoomWith({"e"}));
  // The player is in the air, and one update of gravity is enough to count as moving.
  StepWithPlayerAt(ToTheRight);
  EXPECT_THAT(GetPlayer().GetDeathKind(), AnyOf(Cut1, Cut2, Cut3));
  EXPECT_TRUE(GameData::LaserTouched);

  // E stays dark for its first 90 updates, which gives the player time to stand still.
  Load({".....", "E...S", "====="});
  ASSERT_TRUE(RunUntilKilled());
  EXPECT_EQ(GetPlayer().GetDeathKind(), Impact);
}

TEST_F(Lasers, ABeamSparesAPlayerJustBesideIt) {
  // The beam runs down x = 672, and finds a body 36 px wide in the player's rectangle of 40.
  for (const auto& [left, kills] :
       {std::pair{633, false}, {635, true}, {669, true}, {671, false}}) {
    Load(RoomWith({"v"}));
    // The body leaves 2 px free on each side of the rectangle. From 633 it reaches 635 to 671 and
    // misses 672; from 635 it reaches 673 and is hit.
    StepWithPlayerAt({left, Below.Y});
    EXPECT_EQ(GetPlayer().IsKilled(), kills) << left;
  }
}

TEST_F(Lasers, OnlyBodiesInFrontOfThePlayerShield) {
  // The block is between emitter and player in the first row and behind the player in the second.
  // The # of the third stands in between but does not stop the beam.
  const std::pair<const char*, bool> rows[] = {{"e=", false}, {"e.....=", true}, {"e#", true}};
  for (const auto& [row, kills] : rows) {
    Load(RoomWith({row}));
    StepWithPlayerAt(ToTheRight);
    EXPECT_EQ(GetPlayer().IsKilled(), kills) << row;
  }
}

TEST_F(Lasers, PulsesTakeTurnsEveryOneAndAHalfSeconds) {
  Load(RoomWith({"eE"}));
  const LaserEmitter& late = Entities().LaserEmitters[1];
  EXPECT_EQ(RunUntil([&] { return late.IsBeamOn(); }), 90);
  EXPECT_FALSE(Laser().IsBeamOn());
  // Counted from the moment the late one came on, so the two take turns.
  EXPECT_EQ(RunUntil([&] { return Laser().IsBeamOn(); }), 91);
  EXPECT_FALSE(late.IsBeamOn());
}

TEST_F(Lasers, PatrolsTravelAcrossTheirBeamAndTurnShortOfAMarker) {
  Load(RoomWith({"y..,"}));
  ASSERT_TRUE(RunUntil([&] { return Laser().Direction == -1; }));
  // y shines down and travels sideways, turning 35 px before the marker's column. k shines right
  // and travels up and down, turning 24 px above the marker's row.
  EXPECT_LT(glm::distance(Laser().Position(), Vector2(13 * 64 - 35, Centre.y)), 1.5f);

  Load(RoomWith({"k", ".", ".", ","}));
  ASSERT_TRUE(RunUntil([&] { return Laser().Direction == -1; }));
  EXPECT_LT(glm::distance(Laser().Position(), Vector2(Centre.x, 11 * 48 - 24)), 1.5f);
}

TEST_F(Lasers, ASpinningPairSweepsTheWayItWasPlaced) {
  // A beam comes to the lower right after an eighth of a turn one way, or three the other.
  const auto updatesToReachLowerRight = [&](const char* character) {
    Load(RoomWith({character}));
    int updates = 0;
    // The player is put back before each update, or gravity would carry them away. The limit ends
    // the loop if no beam comes.
    for (; !GetPlayer().IsKilled() && updates < 300; ++updates) StepWithPlayerAt({852, 568});
    return updates;
  };
  // The player's middle is 200 px right of and below the emitter, at 45 degrees or 0.785 radians,
  // and the beam turns 0.015 per update. It meets the body's corner about 10 updates before the
  // middle, hence the wide margin.
  EXPECT_NEAR(updatesToReachLowerRight("i"), 0.785 / 0.015, 12);
  EXPECT_NEAR(updatesToReachLowerRight("I"), 2.356 / 0.015, 12);
}

TEST_F(Lasers, ABeamIsDrawnUpToWhatItStrikesAndSparksThere) {
  Load(RoomWith({"e..="}));
  EXPECT_EQ(BeamSprites().size(), 1u) << "only the emitter, until a ray has been cast";

  Run(1);
  ASSERT_EQ(BeamSprites().size(), 2u);
  // The beam's quad comes first; its right end is at the left side of the block in column 13.
  EXPECT_NEAR(BeamSprites()[0].Corners[1].Position.x, 13 * 64, 1.01f);
  EXPECT_GT(GetLevel().Effects.LaserHitEffect.ActiveCount(), 0);
}

TEST_F(Lasers, ABeamOfNoLengthIsNotDrawn) {
  Load(RoomWith({"e"}));
  physics::Body& plug = CreateSolidBox(GetLevel().World, Cell);
  // Half a cell and 0.25 px to the right, the plug's left side is 0.25 px from the emitter's
  // middle, which leaves the beam almost no length.
  plug.SetPosition(ToSimulation(Laser().Position() + Vector2(Cell.Width / 2.0f + 0.25f, 0)));
  Run(1);
  // Shows that the missing quad is not due to a beam that is off.
  ASSERT_TRUE(Laser().IsBeamOn());
  EXPECT_EQ(BeamSprites().size(), 1u);
}

}  // namespace
}  // namespace tarn
