// How the ragdoll takes over, comes apart and settles.
#include <algorithm>
#include <set>

#include "shell/asset_loader.h"
#include "support/level_fixture.h"

namespace tarn {
namespace {

using enum RagdollPart;
using Parts = std::set<RagdollPart>;

const LevelRows Room{
    "|............|",  //
    "|............|",  //
    "|............|",  //
    "|............|",  //
    "|............|",  //
    "|......S.....|",  //
    "=============#",
};
// The floor is the seventh row, so its surface lies six tile heights below the top of the level; y
// grows downward.
constexpr float Floor = 6 * Tile::Height;

const Parts NearArm{NearUpperArm, NearForearm, NearHand};
const Parts FarArm{FarUpperArm, FarForearm, FarHand};
const Parts NearLeg{NearThigh, NearShin, NearFoot};
const Parts FarLeg{FarThigh, FarShin, FarFoot};

// Both sets are taken by value because merge moves nodes out of b, and constants such as FarArm
// must stay whole for the other rows that use them.
Parts operator+(Parts a, Parts b) {
  a.merge(b);
  return a;
}

struct DeathCase {
  std::string Name;
  DeathKind Kind;
  // How many bodies are still enabled once the ragdoll has settled. The whole figure has 15; Cut1
  // has 18, which matches the three halves in its list.
  int PartCount;
  std::vector<Parts> Severed;  // the pieces that are no longer joined to the upper torso
};

// A row's pieces must be complete and must not overlap, because the test compares each lifted
// piece for equality and takes whatever is left as the trunk. For Impact the five pieces hold 2 +
// 4 * 3 = 14 of the 16 parts, so the trunk is two parts.
const DeathCase Deaths[] = {
    {"Whole", DeathKind::Whole, 15, {}},
    {"Cut1",
     DeathKind::Cut1,
     18,
     {FarArm + FarLeg + Parts{HalfHead, HalfUpperTorso, HalfLowerTorso}}},
    {"Cut2", DeathKind::Cut2, 15, {NearArm}},
    {"Cut3", DeathKind::Cut3, 15, {NearLeg}},
    {"Block4", DeathKind::Block4, 16, {{Head, Chip}}},
    {"Cut5", DeathKind::Cut5, 16, {NearLeg + FarLeg + Parts{Stump}}},
    {"Block6", DeathKind::Block6, 15, {}},
    {"Impact", DeathKind::Impact, 16, {{Head, Chip}, NearArm, FarArm, NearLeg, FarLeg}},
};

class DeathTest : public LevelFixture {
 protected:
  physics::Body& BodyOf(RagdollPart part) { return GetPlayer().RagdollBody(part); }
  Vector2 PositionOf(RagdollPart part) { return ToDisplay(BodyOf(part).Position()); }

  Parts PartsInPlay() {
    Parts parts;
    for (int i = 0; i < RagdollPartCount; ++i) {
      if (BodyOf(RagdollPart{i}).IsEnabled()) parts.insert(RagdollPart{i});
    }
    return parts;
  }

  // Starts a fresh level on each call, so a test can call it in a loop. The draw has to come
  // before the kill, or the figure would die still facing its old way.
  void Die(DeathKind kind, bool facesLeft, Vector2 velocity = {}) {
    Start(Room);
    Run(12, facesLeft ? "L" : "R");
    Draw();  // the figure turns when it is drawn
    GetLevel().KillPlayer(velocity, kind);
  }

  // Lifts one part high into the air, and returns all that come with it.
  Parts PieceOf(RagdollPart handle) {
    // The speed is set again before each update so that gravity and the weight of the joined parts
    // cannot use it up.
    for (int i = 0; i < 60; ++i) {
      BodyOf(handle).SetLinearVelocity({0, -8});
      Run(1);
    }
    Parts lifted = PartsInPlay();
    // Parts left behind lie within 40 px of the floor; anything higher hangs from the handle.
    std::erase_if(lifted, [&](RagdollPart part) { return PositionOf(part).y > Floor - 40; });
    // Lets the piece fall and settle again, or the next call would count it as lifted too.
    Run(240);
    return lifted;
  }

  int CountRagdollSprites() {
    return static_cast<int>(std::ranges::count_if(Look(), [](const DrawnQuad& drawn) {
      return drawn.State.Texture == &AssetLoader::RagdollSheet.Get();
    }));
  }
};

class DeathKindTest : public DeathTest,
                      public testing::WithParamInterface<std::tuple<DeathCase, bool>> {};

TEST_P(DeathKindTest, ComesApartAndToRestOnTheFloor) {
  const auto& [death, facesLeft] = GetParam();
  Die(death.Kind, facesLeft);
  EXPECT_FALSE(GetPlayer().ProxyBody().IsEnabled());
  EXPECT_EQ(CountRagdollSprites(), 0) << "during the freeze";

  Run(10 * 60);
  EXPECT_EQ(std::ssize(PartsInPlay()), death.PartCount);
  EXPECT_EQ(CountRagdollSprites(), death.PartCount);
  for (const RagdollPart part : PartsInPlay()) {
    SCOPED_TRACE(static_cast<int>(part));
    EXPECT_LT(glm::length(ToDisplay(BodyOf(part).LinearVelocity())), 1);
    EXPECT_LT(PositionOf(part).y, Floor);
    EXPECT_GT(PositionOf(part).y, Floor - 60);
  }

  // Knees bend backward, whichever way that is.
  const float knee = BodyOf(NearShin).Rotation() - BodyOf(NearThigh).Rotation();
  // The shin's angle relative to the thigh is negative when the figure faces left.
  EXPECT_EQ(knee < 0, facesLeft) << knee;

  Parts trunk = PartsInPlay();
  for (const Parts& piece : death.Severed) {
    std::erase_if(trunk, [&](RagdollPart part) { return piece.contains(part); });
  }
  EXPECT_EQ(PieceOf(UpperTorso), trunk);
  // The handle is the set's lowest enum value, not the first part written in the table.
  for (const Parts& piece : death.Severed) EXPECT_EQ(PieceOf(*piece.begin()), piece);
}

// Eight deaths, each facing both ways, give 16 tests.
INSTANTIATE_TEST_SUITE_P(All, DeathKindTest,
                         testing::Combine(testing::ValuesIn(Deaths), testing::Bool()),
                         [](const auto& info) {
                           return std::get<0>(info.param).Name +
                                  (std::get<1>(info.param) ? "FacingLeft" : "FacingRight");
                         });

// The velocities are read straight after the kill, before an update can let gravity change them,
// so they can be compared exactly. In the first row 0.49 falls short of 0.5, and the figure, which
// faces left, gets -0.5 instead; the 0.5 of the second row is passed on as it is.
TEST_F(DeathTest, TheKillersVelocityIsSharedOutByKind) {
  const struct {
    DeathKind Kind;
    Vector2 Killer;
    RagdollPart Part;
    Vector2 Expected;
  } cases[] = {
      {DeathKind::Whole, {0.49f, 0}, Head, {-0.5f, 0}},  // too slow: it goes the way it faces
      {DeathKind::Whole, {0.5f, 3}, Head, {0.5f, 3}},
      {DeathKind::Cut2, {1, -2}, NearUpperArm, {1, -1}},
      {DeathKind::Block4, {3, -2}, Head, {2, -1}},
      {DeathKind::Block4, {1, 2}, UpperTorso, {2.5f, 0.5f}},
      {DeathKind::Block6, {1, 2}, UpperTorso, {3, 2}},
  };
  for (const auto& [kind, killer, part, expected] : cases) {
    Die(kind, /*facesLeft=*/true, killer);
    EXPECT_EQ(BodyOf(part).LinearVelocity(), expected) << static_cast<int>(kind);
    Run(10);
  }
}

TEST_F(DeathTest, ACrawlerMovesTheCutLimb) {
  for (const auto& [kind, end, height] :
       {std::tuple{DeathKind::Cut2, NearHand, 19}, {DeathKind::Cut3, NearFoot, 23}}) {
    // The flag belongs to the level just started and must be set before the kill, since the limb
    // is already in place when KillPlayer returns.
    Start(Room).CrawlerKill = true;
    GetLevel().KillPlayer({}, kind);
    EXPECT_NEAR(PositionOf(end).y, Floor - height, 0.01f);
    Run(10);
  }
}

// The ledge is three tiles above the floor. Four updates into the jump the player is still passing
// through it; after 60 he has landed on it, and the held touch does not start another jump.
TEST_F(DeathTest, TheRagdollFallsThroughALedgeOnlyIfThePlayerDiedInsideIt) {
  constexpr float Ledge = 3 * Tile::Height;
  for (const auto& [updatesIntoJump, staysOnLedge] : {std::pair{4, false}, {60, true}}) {
    Start({
        "........",  //
        "........",  //
        "........",  //
        "________",  //
        "........",  //
        "...S....",  //
        "=======#",
    });
    Run(updatesIntoJump, "J");
    GetLevel().KillPlayer({}, DeathKind::Impact);
    Run(4 * 60);
    // In an Impact death these belong to three separate pieces, so head, arm and trunk are each
    // tested against the ledge.
    for (const RagdollPart part : {Head, UpperTorso, NearHand}) {
      EXPECT_EQ(PositionOf(part).y < Ledge, staysOnLedge) << updatesIntoJump;
    }
  }
}

TEST_F(DeathTest, WoundsSpurtOnImpactUntilTheirBudgetIsSpent) {
  constexpr int DropsAtDeath = 100;
  Die(DeathKind::Block4, /*facesLeft=*/false);
  // Ten lifts and drops of 60 + 240 updates give the wounds many impacts, yet the count must stay
  // between 35 and 50 drops beyond those of the death itself.
  for (int i = 0; i < 10; ++i) PieceOf(Head);
  const int fromHeadAndNeck = GetLevel().LevelEffect.ActiveCount() - DropsAtDeath;
  EXPECT_GE(fromHeadAndNeck, 35);
  EXPECT_LE(fromHeadAndNeck, 35 + 15);
}

}  // namespace
}  // namespace tarn
