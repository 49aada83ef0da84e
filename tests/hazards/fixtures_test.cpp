/*
 * Checks the fittings of a room: hanging chains and lamps, flickering tubes, wall panels and
 * collectibles. Most of it is read from the quads that the entities put into a sprite batch, since
 * place, width and texture coordinates show there. The collectibles are tested by placing the
 * player's rectangle to the pixel.
 */
#include "hazards/hazard_fixture.h"

namespace tarn {
namespace {

class Fixtures : public HazardFixture {
 protected:
  // The middle of the last thing drawn: a lamp, or a bare chain's lowest link.
  Vector2 LowEnd() {
    // The level must hold a chain, because back() needs a quad.
    const SpriteQuad last = QuadsBatched([&](SpriteBatch& batch) {
                              ForEachIn([&](const auto& chain) { chain.Draw({}, batch); },
                                        Entities().ChainHazards, Entities().ShortChainHazards);
                            }).back();
    // The mean of the four corners is the middle, however the sprite is turned.
    return (last.Corners[0].Position + last.Corners[1].Position + last.Corners[2].Position +
            last.Corners[3].Position) /
           4.0f;
  }
};

TEST_F(Fixtures, ChainsComeToRestAndStillSwingWhenThePlayerRunsThroughThem) {
  const std::pair<std::string, Vector2> restingPlaces[] = {
      {"ì", {0, -1}}, {"Ì", {0, 15}}, {"9", {0, 17}}, {"Ï", {32, 4}}};
  for (const auto& [character, offset] : restingPlaces) {
    SCOPED_TRACE(character);
    Load({"............", "S....." + character + ".....", "============"}, 0,
         LevelRows(3, "............"));
    Run(600);
    const Vector2 rest = LowEnd();
    // Column 6 of row 1 has its middle at (416, 72), and the offset is counted from there; the
    // last lamp hangs at (448, 76).
    EXPECT_LT(glm::distance(rest, Vector2(6 * 64 + 32, 48 + 24) + offset), 2);

    // The player, running right, has to push the low end more than 5 px aside.
    EXPECT_TRUE(RunUntil([&] { return std::abs(LowEnd().x - rest.x) > 5; }, "R", 120));
    Run(900, "R");
    EXPECT_FALSE(GetPlayer().IsKilled());
    EXPECT_LT(glm::distance(LowEnd(), rest), 20) << "it has come apart";
  }
}

TEST_F(Fixtures, AShadedLampHangsARowHigherInTwoLevels) {
  for (int level : {9, 10, 34}) {
    Load(RoomWith({"9"}), level);
    // Level 9 is the comparison; in 10 and 34 the chain starts 48 px, one row, higher.
    EXPECT_EQ(Entities().ChainHazards[0].Position().y, Centre.y - (level == 9 ? 0 : 48));
  }
}

TEST_F(Fixtures, OnlyAFailingTubeFlickersAndThrowsSparks) {
  for (const bool fails : {false, true}) {
    Load(RoomWith({fails ? "ï" : "Ï"}));
    const auto isDim = [&] {
      const SpriteQuad light = QuadsBatched([&](SpriteBatch& batch) {
                                 Entities().ChainHazards[0].DrawLight(batch);
                               }).at(0);
      // The light counts as dim while its first quad is narrower than 300 px.
      return light.Corners[1].Position.x - light.Corners[0].Position.x < 300;
    };
    EXPECT_EQ(isDim(), fails);
    // A steady tube is bright from the start, while a failing one starts dim and must light up.
    // Only then does the next wait show whether it goes dim again.
    EXPECT_TRUE(RunUntil([&] { return !isDim(); }, "-", 30));
    EXPECT_EQ(RunUntil(isDim, "-", 30).has_value(), fails);

    const auto sparks = [&] { return GetLevel().Effects.ChainPuffEffect.ActiveCount() > 0; };
    EXPECT_FALSE(sparks());
    EXPECT_EQ(RunUntil(sparks, "-", 120).has_value(), fails);
  }
}

TEST_F(Fixtures, FittingsMadeTogetherShareOnePanel) {
  Load(RoomWith({"ÅÅÅÅÅÅÅÅ"}));
  const std::vector<SpriteQuad> panels = QuadsBatched([&](SpriteBatch& batch) {
    for (const DecorationTile& fitting : Entities().DecorationTiles) fitting.DrawBase(batch);
  });
  // The loop reads panels[0], so the count has to be right first.
  ASSERT_EQ(panels.size(), 8u);
  for (const SpriteQuad& panel : panels) {
    EXPECT_EQ(panel.Corners[0].TexCoord, panels[0].Corners[0].TexCoord);
  }
}

TEST_F(Fixtures, CollectiblesAreTakenWithinTheirCircleAndTheLastClearsTheLevel) {
  Load(RoomWith({"o.o"}));
  // The right side is at 603 + 40 = 643, 29 px from the collectible's middle at 672. One pixel
  // nearer, at 28, it is taken.
  StepWithPlayerAt({604 - 1, 380});
  EXPECT_EQ(Entities().Collectibles.size(), 2u);
  StepWithPlayerAt({604, 380});
  EXPECT_EQ(Entities().Collectibles.size(), 1u);
  EXPECT_FALSE(GetLevel().IsCleared);

  Draw();  // the one that is left has moved in its list
  // The second one is two columns, 128 px, further right.
  StepWithPlayerAt({604 + 128, 380});
  EXPECT_TRUE(GetLevel().IsCleared);
}

}  // namespace
}  // namespace tarn
