/*
 * Draws through a sprite batch into a null device and inspects the quads and draw states that come
 * out. The device callback appends to two lists: one state per draw call and the quads of all
 * calls in a row. The number of states therefore tells how sprites were batched, and the number of
 * quads how many were drawn.
 */
#include "kit/graphics/sprite_batch.h"

#include <gtest/gtest.h>

#include <sstream>

#include "kit/headless/null_graphics_device.h"

namespace kit {
namespace {

struct Sprites : testing::Test {
  Sprites() {
    Device.OnDraw = [this](const DrawState& state, std::span<const SpriteQuad> quads) {
      States.push_back(state);
      Quads.insert(Quads.end(), quads.begin(), quads.end());
    };
  }

  NullGraphicsDevice Device;
  SpriteBatch Batch{Device};
  NullTexture Sheet{200, 100};
  std::vector<DrawState> States;
  std::vector<SpriteQuad> Quads;
};

TEST_F(Sprites, ScaleAndTurnAboutTheOriginThenFollowTheTransform) {
  Batch.Begin({.Transform = Translation({5, 7})});
  // Corner 0 starts at (0, 0) - (4, 2) = (-4, -2), doubles to (-8, -4), turns to (4, -8), and
  // lands on (109, 99) after the position and the transform. The flip swaps texture coordinates
  // and leaves the corners where they are.
  Batch.Draw(Sheet, {100, 100},
             {.Source = Rectangle{50, 25, 20, 10},
              .Rotation = HalfPi,
              .Origin = {4, 2},
              .Scale = Vector2(2),
              .Effects = SpriteEffects::FlipHorizontally});
  Batch.End();

  ASSERT_EQ(Quads.size(), 1u);
  const auto& corners = Quads[0].Corners;
  EXPECT_LT(glm::distance(corners[0].Position, Vector2(109, 99)), 1e-3f);
  EXPECT_LT(glm::distance(corners[3].Position, Vector2(89, 139)), 1e-3f);
  EXPECT_EQ(corners[0].TexCoord, Vector2(0.35f, 0.25f));
  EXPECT_EQ(corners[3].TexCoord, Vector2(0.25f, 0.35f));
}

TEST_F(Sprites, KeepTheirOrderAcrossTexturesAndSkipWhatIsOutOfView) {
  NullTexture other(8, 8);
  Batch.Begin();
  // The sheet is 200 wide and the view 1280, so -200 and 1280 just miss it while -199 shows one
  // pixel column. Two of the four are drawn.
  for (const float x : {0.0f, -200.0f, -199.0f, 1280.0f}) Batch.Draw(Sheet, {x, 0});
  Batch.Draw(other, {0, 0});
  Batch.Draw(Sheet, {0, 0});
  Batch.End();

  EXPECT_EQ(Quads.size(), 4u);
  ASSERT_EQ(States.size(), 3u);
  EXPECT_EQ(States[1].Texture, &other);
}

TEST_F(Sprites, AreFilteredUnlessCopiedOneToOne) {
  NullEffect shader;
  // Immediate mode gives every sprite its own draw call, and so its own state to check.
  Batch.Begin({.Sort = SpriteSortMode::Immediate});
  Batch.Draw(Sheet, {3, 4});
  Batch.Draw(Sheet, {3.5f, 4});
  // One row taller than the sheet is enough to count as scaling.
  Batch.DrawStretched(Sheet, {0, 0, 200, 101});
  Batch.End();
  Batch.Begin({.Shader = &shader});
  Batch.Draw(Sheet, {0, 0});
  Batch.End();

  ASSERT_EQ(States.size(), 4u);
  EXPECT_EQ(States[0].Sampler, SamplerState::PointClamp);
  for (const int i : {1, 2, 3}) EXPECT_EQ(States[i].Sampler, SamplerState::LinearClamp) << i;
}

TEST_F(Sprites, TextIsLaidOutAsItIsMeasured) {
  std::stringstream metrics;
  metrics << "20\n";
  for (int code = ' '; code <= '~'; ++code) metrics << code << " 0 0 8 12 1 3 10\n";
  const SpriteFont font(Sheet, metrics);
  // Three advances of 10 by two lines of 20. The last character is not in the font and must not
  // throw.
  EXPECT_EQ(font.MeasureString("abc\nd\xFF"), Vector2(30, 40));

  Batch.Begin();
  Batch.DrawString(font, "abc\nde", {100, 200});
  Batch.End();
  ASSERT_EQ(Quads.size(), 5u);
  // The "e" stands one advance and one line on, plus its offset: 100 + 10 + 1 and 200 + 20 + 3.
  EXPECT_EQ(Quads[4].Corners[0].Position, Vector2(111, 223));

  std::stringstream cutShort("20\n32 0 0 8 12 1 3 10\n33 0 0");
  EXPECT_THROW(SpriteFont(Sheet, cutShort), std::invalid_argument);
}

}  // namespace
}  // namespace kit
