/*
 * Loads small levels, draws a frame and examines the recorded sprites, picked out by texture,
 * blend state, shader or position. Game state advances through Run, while looking at a frame draws
 * it as it stands, so a test runs its updates first and looks afterwards. Expected positions are
 * in view pixels, with the camera already taken off.
 */
#include <functional>

#include "shell/asset_loader.h"
#include "support/level_fixture.h"

namespace tarn {
namespace {

class DrawingTest : public LevelFixture {
 protected:
  // The sprites of one frame that the filter picks, in the order drawn.
  template <typename Filter>
  std::vector<DrawnQuad> Drawn(Filter picks) {
    std::vector<DrawnQuad> sprites = Look();
    // Erasing what the filter rejects keeps the rest in drawing order, which tests that take the
    // first or last sprite rely on.
    std::erase_if(sprites, std::not_fn(picks));
    return sprites;
  }

  std::vector<DrawnQuad> DrawnFrom(const Texture2D& texture) {
    return Drawn([&](const DrawnQuad& sprite) { return sprite.State.Texture == &texture; });
  }
};

TEST_F(DrawingTest, TheFirstFrameIsSeenByTheSnappedCamera) {
  const std::string air(60, '.');
  Load({air.substr(30) + "S" + air.substr(31), air.substr(30) + "`" + air.substr(31)});

  const std::vector<DrawnQuad> tiles = DrawnFrom(AssetLoader::TileSheet);
  ASSERT_EQ(tiles.size(), 1u);
  // The runner's column has its middle at 30 * 64 + 32 = 1952, which snapping puts at 640. The
  // tile below it therefore begins 32 px to the left of that.
  EXPECT_EQ(tiles[0].TopLeft(), Vector2(640 - 32, 48));
  EXPECT_GT(tiles[0].Quad.Corners[0].TexCoord.y, tiles[0].Quad.Corners[3].TexCoord.y)
      << "a ceiling is upside down";
}

TEST_F(DrawingTest, AnOffsetViewShiftsTheWallWithTheShade) {
  // Level 15 shifts its view by half a cell. Wall and shade must move together, or the shade would
  // no longer fit the wall.
  for (const auto& [index, shift] : {std::pair{0, 0.0f}, {15, -32.0f}}) {
    Load({".S"}, index, {".:"});
    EXPECT_EQ(DrawnFrom(AssetLoader::LayerSheet).at(0).TopLeft().x, 64 + shift);
    const auto shade =
        Drawn([](const DrawnQuad& sprite) { return sprite.State.Blend == BlendState::Multiply; });
    EXPECT_EQ(shade.at(0).TopLeft().x, shift);
  }
}

TEST_F(DrawingTest, NothingThatKillsIsInvisible) {
  const auto count = [&](char killer) {
    Load({".....", std::string("S..") + killer + '.', "-----"}, killer == 'U' ? 25 : 10);
    return Drawn([](const DrawnQuad&) { return true; }).size();
  };
  // The same room without a killer sets the baseline, so a killer has to add at least one sprite.
  const std::size_t without = count('.');
  for (const char killer : std::string_view("^XtTfF*bgqDCUhivewyakzcmMp&?udlr@")) {
    EXPECT_GT(count(killer), without) << killer;
  }
}

TEST_F(DrawingTest, TheShockWaveGrowsAndFades) {
  const auto& shader = dynamic_cast<const NullEffect&>(AssetLoader::ShockwaveEffect.Get());
  const auto waves = [&] {
    return Drawn([&](const DrawnQuad& sprite) { return sprite.State.Shader == &shader; }).size();
  };
  Start({"....", "..S.", "===="}).KillPlayer({}, DeathKind::Whole);
  Run(2);
  EXPECT_EQ(waves(), 0u);

  Run(1 + 60);
  // Counting the waves also draws the frame that sets the shader parameters read below, so it has
  // to come first.
  EXPECT_GT(waves(), 0u);
  // The shader takes the centre as a fraction of the view; 160 is the middle of the runner's
  // column, 2 * 64 + 32.
  EXPECT_FLOAT_EQ(shader.Get("CentreX").at(0), 160.0f / 1280);
  EXPECT_FLOAT_EQ(shader.Get("CentreY").at(0), 46.0f / 768);
  EXPECT_NEAR(shader.Get("Radius").at(0), 0.75f, 0.001f);
  EXPECT_NEAR(shader.Get("Strength").at(0), 0.5f, 0.001f);
}

TEST_F(DrawingTest, ThePausedPictureTearsToItsLimitsAndStartsAfreshAfterAResume) {
  // The lowest strip of the top tear slides furthest, and does not jitter.
  const auto slide = [&] {
    const auto isThatStrip = [](const DrawnQuad& sprite) {
      return sprite.TopLeft().y == 198 && sprite.BottomRight().y == 200;
    };
    return Drawn(isThatStrip).at(0).TopLeft().x;
  };
  const auto flash = [&] {
    const auto isVeil = [](const DrawnQuad& sprite) {
      return sprite.State.Texture == &AssetLoader::WhitePixel.Get() &&
             sprite.BottomRight() == Vector2(1280, 768);
    };
    // The veil is the last full-view white sprite, as others may be drawn beneath it.
    return Drawn(isVeil).back().Quad.Corners[0].Tint.R;
  };
  Start({"S", "="});
  GameData::IsPlaying = false;

  Run(6);
  EXPECT_EQ(slide(), 25);
  EXPECT_NEAR(flash(), 0.8 * 255, 1.5);
  // The veil lost a fifth in 6 updates, so at that rate 60 more take it well past its floor.
  Run(60);
  EXPECT_EQ(slide(), 70);
  EXPECT_EQ(flash(), 25);

  // No update runs between the reset and the look, so the very next frame must already start
  // afresh.
  GetPlayfield().ResetStripOffsets();
  EXPECT_EQ(slide(), 0);
  EXPECT_EQ(flash(), 255);
}

}  // namespace
}  // namespace tarn
