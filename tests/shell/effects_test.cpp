/*
 * Checks the values that the game gives its shaders, and the order of the blur's passes. A test
 * graphics device draws nothing but keeps each effect's parameters, which ParameterOf reads back
 * after a frame or during a draw.
 */
#include <gmock/gmock.h>

#include "shell/asset_loader.h"
#include "shell/effects/gaussian_blur.h"
#include "support/game_fixture.h"

namespace tarn {
namespace {

using Effects = GameFixture;

// The cast holds because the tests' graphics device makes its effects as NullEffect.
std::vector<float> ParameterOf(const SharedEffect& effect, std::string_view name) {
  return static_cast<NullEffect&>(effect.Get()).Get(name);
}

TEST_F(Effects, TheColoursSlipForAQuarterSecondInEveryTen) {
  Launch();
  std::vector<int> burstFrames;
  for (int frame = 0; frame < 700; ++frame) {
    RunFrames();
    const float slip = ParameterOf(AssetLoader::GlitchEffect, "BlueOffset").at(0);
    EXPECT_EQ(ParameterOf(AssetLoader::GlitchEffect, "RedOffset").at(1), -slip);
    // This is the resting slip; other values belong to a burst.
    if (slip == 0.00025f) continue;
    EXPECT_THAT(slip, testing::AnyOf(0.002f, 0.003f, 0.004f, 0.005f, 0.006f));
    burstFrames.push_back(frame);
  }
  ASSERT_EQ(burstFrames.size(), 15u);
  // The burst fills the end of the ten seconds: 585 + 15 = 600 frames.
  EXPECT_EQ(burstFrames.front(), 585);
}

TEST_F(Effects, TheBlurRunsAcrossAndThenDownWithNormalisedWeights) {
  Launch();
  GaussianBlur blur(Devices.Graphics);
  // Nine weights, symmetrical about the middle one, add up to 1, so the blur keeps the brightness.
  EXPECT_THAT(ParameterOf(AssetLoader::BlurEffect, "Weights"),
              testing::Pointwise(testing::FloatNear(1e-6f),
                                 {0.027631f, 0.066282f, 0.123832f, 0.180174f, 0.204164f, 0.180174f,
                                  0.123832f, 0.066282f, 0.027631f}));

  const NullTexture source(1280, 768);
  const auto first = Devices.Graphics.CreateRenderTarget(320, 192);
  const auto second = Devices.Graphics.CreateRenderTarget(320, 192);
  using Pass = std::tuple<const Texture2D*, const Texture2D*, Vector2>;
  std::vector<Pass> passes;
  Devices.Graphics.OnDraw = [&](const DrawState& state, auto) {
    const std::vector<float> offsets = ParameterOf(AssetLoader::BlurEffect, "Offsets");
    // Offsets are x, y pairs, so 10 and 11 are the sixth pair, the first beyond the centre: one
    // texel across in the first pass, one down in the second.
    passes.emplace_back(state.Texture, Devices.Graphics.CurrentTarget(),
                        Vector2(offsets.at(10), offsets.at(11)));
  };
  EXPECT_EQ(&blur.PerformBlur(source, Director().GetSpriteBatch(), *first, *second), second.get());
  EXPECT_THAT(passes, testing::ElementsAre(Pass{&source, first.get(), {1.0f / 320, 0}},
                                           Pass{first.get(), second.get(), {0, 1.0f / 192}}));
}

}  // namespace
}  // namespace tarn
