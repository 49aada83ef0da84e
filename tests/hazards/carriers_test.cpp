/*
 * Checks what moves the player or the ragdoll along: bars, lifts, sinking slabs, conveyor belts
 * and launch pads. Each test lays a few characters into an empty room from column 10 of row 8,
 * sets the player down on them, or kills the player there to get a ragdoll, and compares the
 * distance covered in a number of updates. Platforms are measured in pixels; physics bodies go
 * through ToSimulation and ToDisplay. The y axis points down, so a negative vertical speed is a
 * rise.
 */
#include "hazards/hazard_fixture.h"

namespace tarn {
namespace {

using enum RagdollPart;

class Carrying : public HazardFixture {
 protected:
  // Drops the player from 8 px above the middle of the deck and allows 30 updates for the landing.
  // A failed assertion leaves only this helper; the calling test goes on.
  void LandOn(const Rideable& platform) {
    const Rectangle deck = platform.BoundingRectangle();
    PutPlayerAt(Vector2(deck.Center().X, deck.Top() - 8));
    ASSERT_TRUE(RunUntil([&] { return platform.IsPlayerOn; }, "-", 30));
  }

  Vector2 DistanceIn(int updates) {
    const Vector2 start = GetPlayer().Position;
    Run(updates);
    return GetPlayer().Position - start;
  }

  // In the row under test, with the x of its right side.
  std::pair<const physics::Body*, float> FirstBodyFromTheRight() {
    // Stays null and 0 if the ray strikes nothing, so a caller that uses the body needs one in the
    // row.
    std::pair<const physics::Body*, float> first;
    GetLevel().World.RayCast(ToSimulation(Vector2(1280, Centre.y)),
                             ToSimulation(Vector2(0, Centre.y)), [&](const physics::RayHit& hit) {
                               // Returning the hit's fraction cuts the ray off there. Later calls
                               // can then only report something nearer, and the last one stored is
                               // the first along the ray.
                               first = {&hit.Struck, ToDisplay(hit.Point.x)};
                               return hit.Fraction;
                             });
    return first;
  }

  // Where a ray from the point to the centre of the cell under test first strikes a body.
  std::optional<Vector2> FirstHitFrom(Vector2 from) {
    std::optional<Vector2> first;
    GetLevel().World.RayCast(ToSimulation(from), ToSimulation(Centre),
                             [&](const physics::RayHit& hit) {
                               first = ToDisplay(hit.Point);
                               return hit.Fraction;
                             });
    return first;
  }
};

TEST_F(Carrying, BarsCarryThePlayerAlongTheirRow) {
  Load(RoomWith({"s"}));
  LandOn(Entities().MovingPlatforms[0]);
  // Ordinary bars make 2 px per update, fast ones 3 px and to the left.
  EXPECT_EQ(DistanceIn(60), Vector2(120, 0));

  Load(RoomWith({"R"}));
  LandOn(Entities().FastMovingPlatforms[0]);
  const Vector2 distance = DistanceIn(60);
  EXPECT_NEAR(distance.x, -180, 0.5f);
  EXPECT_EQ(distance.y, 0);
}

TEST_F(Carrying, ABarTurnsAtWhatIsInItsWayAndGetsClearOfIt) {
  // The bar starts in column 10, so what follows three dots is in column 14 and stops its right
  // side at 14 * 64 = 896. A marker lets it 18 px further in, and with nothing in the way it runs
  // to the level's edge at 1280.
  const std::pair<const char*, float> rightEnds[] = {
      {"s...=", 14 * 64}, {"s...-", 14 * 64}, {"s...,", 14 * 64 + 18}, {"s", 20 * 64}};
  for (const auto& [row, rightEnd] : rightEnds) {
    SCOPED_TRACE(row);
    Load(RoomWith({row}));
    const MovingPlatform& bar = Entities().MovingPlatforms[0];
    ASSERT_TRUE(RunUntil([&] { return bar.Direction == -1; }));
    EXPECT_EQ(bar.BoundingRectangle().Right(), rightEnd);
    Run(30);
    // 30 updates at 2 px give the full 60 px back, so the bar did not turn a second time on the
    // spot.
    EXPECT_EQ(bar.BoundingRectangle().Right(), rightEnd - 60);
  }
}

TEST_F(Carrying, ASlowBarTurnsFromAFastOneWhichTakesNoNotice) {
  Load(RoomWith({"s....R"}));
  ASSERT_TRUE(RunUntil([&] { return Entities().MovingPlatforms[0].Direction == -1; }, "-", 45));
  // The fast bar set out to the left, so -1 means that it has kept its way.
  EXPECT_EQ(Entities().FastMovingPlatforms[0].Direction, -1);
}

TEST_F(Carrying, ALiftPassesLedgesTurnsAtMarkersAndKeepsThePlayerAboard) {
  LevelRows rows = RoomWith({";", ".", ".", ","});
  // Markers now stand in rows 4 and 11, with a ledge in row 6 between them that the lift has to
  // pass on its way up.
  rows[4][10] = ',';
  rows[6][10] = '-';
  Load(rows);
  const PhysicsPlatform& lift = Entities().PhysicsPlatforms[0];
  LandOn(lift);
  EXPECT_EQ(DistanceIn(30), Vector2(0, 60));

  ASSERT_TRUE(RunUntil([&] { return lift.Direction == -1; }));
  // It turns 4 px short of the marker's cell: above the top of row 11 here, and below the bottom
  // of row 4 at the other end.
  EXPECT_EQ(lift.Position.y, 11 * 48 - 4);
  Run(30);
  EXPECT_TRUE(lift.IsPlayerOn);
  EXPECT_EQ(DistanceIn(30), Vector2(0, -60));

  ASSERT_TRUE(RunUntil([&] { return lift.Direction == 1; }));
  EXPECT_EQ(lift.Position.y, 5 * 48 + 4);
}

TEST_F(Carrying, SteppingOffALiftOrASlabHandsOnItsFall) {
  // Shifting the player 200 px aside takes them off the platform without a jump, so the speed
  // after one update is what the platform has handed on.
  const auto speedAfterLeaving = [&](const Rideable& platform, int updatesAboard) {
    LandOn(platform);
    Run(updatesAboard);
    GetPlayer().Position.x -= 200;
    Run(1);
    return GetPlayer().Velocity.y;
  };
  Load(RoomWith({";", ".", ","}));
  EXPECT_EQ(speedAfterLeaving(Entities().PhysicsPlatforms[0], 5), 192);
  Retry();
  // The lift sinks from 408 to 10 * 48 - 4 = 476, 68 px or 34 updates, so after 60 it is rising. A
  // rise is not handed on.
  EXPECT_EQ(speedAfterLeaving(Entities().PhysicsPlatforms[0], 60), 0) << "on its way up";

  Load(RoomWith({"x"}));
  EXPECT_EQ(speedAfterLeaving(Entities().PhysicsFallingPlatforms[0], 5), 80);
  Retry();
  // This slab sinks at 80 for 29 updates and then drops at 800, so 5 and 35 updates fall on either
  // side of the change.
  EXPECT_EQ(speedAfterLeaving(Entities().PhysicsFallingPlatforms[0], 35), 800);
}

TEST_F(Carrying, AStandingLiftHoldsTheRagdoll) {
  Load(RoomWith({"±"}));
  MakeRagdoll(Centre - Vector2(0, 30));
  Run(120);
  EXPECT_EQ(Entities().PhysicsPlatforms[0].Position, Centre);
  // One cell below the lift's middle is still far above the floor at 720, so a chest that had
  // slipped past would be found lower.
  EXPECT_LT(ToDisplay(Chest().Position()).y, Centre.y + 48);
}

TEST_F(Carrying, SlabsHoverUntilStoodOnThenSinkThenDropOutOfTheLevel) {
  // The two kinds of slab are in lists of different types, hence a pointer to member passed as
  // auto.
  const auto check = [&](const char* character, auto list, int sinkingUpdates) {
    SCOPED_TRACE(character);
    Load(RoomWith({character}));
    const auto& slabs = Entities().*list;
    Run(200);
    EXPECT_NEAR(slabs[0].DrawPosition().y, Centre.y, 4.76f);

    LandOn(slabs[0]);
    EXPECT_EQ(RunUntil([&] { return slabs[0].FallSpeed() == 800; }), sinkingUpdates);
    // All the sinking updates at 80 px per second plus the first at 800: (29 * 80 + 800) / 60 = 52
    // px for x, and 132 px for the other.
    EXPECT_NEAR(slabs[0].Position.y - Centre.y, (sinkingUpdates * 80 + 800) / 60.0f, 0.1f);
    EXPECT_TRUE(slabs[0].IsPlayerOn);
    // A slab that has left the level is taken out of its list, so slabs[0] must not be read after
    // this.
    EXPECT_TRUE(RunUntil([&] { return slabs.empty(); }, "-", 60));
  };
  check("\"", &LevelEntities::FallingPlatforms, 89);
  check("x", &LevelEntities::PhysicsFallingPlatforms, 29);
}

TEST_F(Carrying, TheRagdollSetsOffTheSlabItLandsOnAlsoAfterAnotherHasGone) {
  Load(RoomWith({"x...x...x"}));
  const auto& slabs = Entities().PhysicsFallingPlatforms;
  LandOn(slabs[0]);
  ASSERT_TRUE(RunUntil([&] { return slabs.size() == 2; }));

  // The list has moved up: slabs[0] is now the slab that began in the middle, and slabs[1] the one
  // on the right.
  MakeRagdoll(slabs[0].Position - Vector2(0, 80));
  EXPECT_TRUE(RunUntil([&] { return slabs[0].IsFalling(); }, "-", 60));
  EXPECT_FALSE(slabs[1].IsFalling());
}

// A belt of five pieces from column 10, and the way it carries: -1 for left, 1 for right.
struct Belt {
  const char* Row;
  int Direction;
};
constexpr Belt Belts[] = {{"{<<<}", -1}, {"[>>>]", 1}, {"È«««É", -1}, {"è»»»é", 1}};
// The middle of column 12, at the top of row 8, where feet on the belt are. Either end is 160 px
// away.
constexpr Vector2 MiddleOfBelt{12 * 64 + 32, 384};

TEST_F(Carrying, BeltsCarryThePlayerAndFlingThemOffTheOpenEnd) {
  for (const auto& [row, direction] : Belts) {
    SCOPED_TRACE(row);
    Load(RoomWith({row}));
    PutPlayerAt(MiddleOfBelt - Vector2(0, 4));
    ASSERT_TRUE(RunUntil([&] { return GetPlayer().IsOnGround; }));
    // 5 px per update, with no change of height.
    EXPECT_EQ(DistanceIn(20), Vector2(direction * 100, 0));

    Run(90);
    // Multiplying by the direction makes the distance positive for both ways; 160 is half the
    // belt's length.
    const float beyondTheEnd = (GetPlayer().Position.x - MiddleOfBelt.x) * direction - 160;
    EXPECT_NEAR(beyondTheEnd, 20 + 21, 5);  // half the body, and the fling
  }
}

TEST_F(Carrying, ABeltThatEndsAtAWallLetsGoGradually) {
  for (const auto& [row, direction] : {std::pair{"={<<}", -1}, {".[>>]=", 1}}) {
    SCOPED_TRACE(row);
    Load(RoomWith({row}));
    const ConveyorBlock* exit = nullptr;
    ForEachIn([&](const ConveyorBlock& only) { exit = &only; }, Entities().ConveyorBlocksB,
              Entities().ReverseConveyorBlocksB);
    const Rectangle belt = exit->BoundingRectangle();
    // Half the player's width in from the inner edge, so the whole body is just on the exit piece.
    const float whollyOnExit = direction < 0 ? belt.Right() - 20 : belt.Left() + 20;
    PutPlayerAt(MiddleOfBelt - Vector2(0, 4));
    ASSERT_TRUE(RunUntil([&] { return GetPlayer().IsOnGround; }));

    // The carry falls by 0.1 px for each pixel further in: 5 - 10 / 10 = 4, and 5 - 44 / 10 = 0.6.
    // At 46 the same slope would leave 0.4, but there it has ended.
    for (const auto& [pixelsIn, carry] : {std::pair{0, 5.0f}, {10, 4}, {44, 0.6f}, {46, 0}}) {
      PutPlayerAt({whollyOnExit + direction * pixelsIn, Cell.Top()});
      EXPECT_NEAR(DistanceIn(1).x, direction * carry, 0.001f) << pixelsIn;
    }
    // The player still stands where the last pair put them, 46 px in.
    EXPECT_EQ(DistanceIn(30), Vector2(0)) << "flung";
  }
}

TEST_F(Carrying, BeltsCarryTheRagdollAndDropItAtTheirEnd) {
  for (const auto& [row, direction] : Belts) {
    SCOPED_TRACE(row);
    Load(RoomWith({row}));
    Run(1);
    MakeRagdoll(MiddleOfBelt - Vector2(0, 30));
    ASSERT_TRUE(RunUntil([&] { return ToDisplay(Chest().Position()).y > Cell.Bottom(); }));
    EXPECT_GT((ToDisplay(Chest().Position()).x - MiddleOfBelt.x) * direction, 160);
  }
}

TEST_F(Carrying, ABeltsBodiesEndWhereItDoes) {
  for (const auto& [row, direction] : Belts) {
    Load(RoomWith({row}));
    Run(1);
    // Five pieces from column 10 end at the left side of column 15.
    EXPECT_NEAR(FirstBodyFromTheRight().second, 15 * 64, 0.01f) << row;
  }
}

TEST_F(Carrying, TheExitOfAHangingBeltThatCarriesRightHoldsTheRagdollOnItsOwnCell) {
  Load(RoomWith({"é"}));  // alone, so that no other piece's body reaches over its cell
  Run(1);
  for (const Vector2 side : {Vector2(-1, 0), Vector2(1, 0), Vector2(0, -1), Vector2(0, 1)}) {
    // Each ray starts one cell away from the middle and must strike at half that distance, on the
    // cell's own side.
    const std::optional<Vector2> hit = FirstHitFrom(Centre + side * Tile::PixelSize);
    ASSERT_TRUE(hit) << side.x << ", " << side.y;
    EXPECT_LT(glm::distance(*hit, Centre + side * Tile::PixelSize / 2.0f), 0.01f);
  }

  MakeRagdoll({Centre.x, Cell.Top() - 2});
  const auto chest = [&] { return ToDisplay(Chest().Position()); };
  float lowestOverTheCell = 0;
  ASSERT_TRUE(RunUntil([&] {
    // The greatest y is the lowest place. It counts only while the chest is left of the exit side,
    // so the fall after it does not spoil the value.
    if (chest().x < Cell.Right()) lowestOverTheCell = std::max(lowestOverTheCell, chest().y);
    return chest().y > Cell.Bottom();
  }));
  EXPECT_GT(lowestOverTheCell, Cell.Top() - 16) << "never landed";
  EXPECT_LT(lowestOverTheCell, Cell.Top()) << "fell through the belt";
  EXPECT_GT(chest().x, Cell.Right()) << "left the belt by another way than its exit";
}

TEST_F(Carrying, PadsThrowThePlayerAgainAndAgain) {
  const std::pair<const char*, float> heights[] = {{"j", 328}, {"!", 452}};
  for (const auto& [pad, height] : heights) {
    SCOPED_TRACE(pad);
    Start(RoomWith({pad, "="}));
    PutPlayerAt(Centre - Vector2(0, 60));
    // Three throws show that a pad works again after it has been triggered.
    for (int bounce = 0; bounce < 3; ++bounce) {
      ASSERT_TRUE(RunUntil([&] { return GetPlayer().Velocity.y < 0; }));
      const float start = GetPlayer().Position.y;
      RunUntil([&] { return GetPlayer().Velocity.y >= 0; });
      EXPECT_NEAR(start - GetPlayer().Position.y, height, 1);
    }
  }
}

TEST_F(Carrying, ARagdollBouncesOnPads) {
  Load(RoomWith({"jjj"}));
  MakeRagdoll(Centre + Vector2(64, -80));
  const float start = ToDisplay(Chest().Position()).y;
  ASSERT_TRUE(RunUntil([&] { return Entities().LaunchPads[1].IsTriggered(); }, "-", 120));
  EXPECT_TRUE(RunUntil([&] { return ToDisplay(Chest().Position()).y < start - 48; }, "-", 120));
}

TEST_F(Carrying, APadThrowsThePieceOfTheRagdollThatTouchesItUnlessThatIsRising) {
  using enum DeathKind;
  // When Touching meets the pad, Thrown gets the upward speed. They are often different pieces: a
  // whole body whose FarFoot touches is thrown by its UpperTorso.
  struct Case {
    DeathKind Kind;
    RagdollPart Touching;
    RagdollPart Thrown;
    float Speed;
  };
  const Case cases[] = {
      {Whole, FarFoot, UpperTorso, 50},
      {Cut1, NearHand, UpperTorso, 40},
      {Cut1, FarFoot, HalfUpperTorso, 40},
      {Cut2, NearHand, NearUpperArm, 8},
      {Cut2, FarHand, UpperTorso, 50},
      {Cut3, NearFoot, NearThigh, 8},
      {Block4, Chip, Head, 7},
      {Cut5, Stump, NearThigh, 9},
      {Impact, LowerTorso, UpperTorso, 6},
      {Impact, Head, Head, 7},
  };
  for (const auto& [kind, touching, thrown, speed] : cases) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(kind) << ", " << static_cast<int>(touching));
    Load(RoomWith({"j"}));
    // 200 px to the left, the ragdoll is clear of the pad, and the ray from the right meets the
    // pad first.
    MakeRagdoll(Centre - Vector2(200, 0), kind);
    const physics::Body& pad = *FirstBodyFromTheRight().first;
    physics::Body& body = GetPlayer().RagdollBody(thrown);

    body.SetLinearVelocity({3, -1});
    // The contact is reported by hand, so the outcome rests on the velocity just set and not on a
    // simulated fall.
    pad.OnCollision(GetPlayer().RagdollBody(touching));
    EXPECT_EQ(body.LinearVelocity(), Vector2(3, -1));

    body.SetLinearVelocity({3, 1});
    pad.OnCollision(GetPlayer().RagdollBody(touching));
    // The sideways 3 is kept; only the vertical speed is replaced.
    EXPECT_EQ(body.LinearVelocity(), Vector2(3, -speed));
  }
}

}  // namespace
}  // namespace tarn
