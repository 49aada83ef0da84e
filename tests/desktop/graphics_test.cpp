/*
 * Draws small textures with an offscreen GL device and compares the pixels read back. Cover
 * stretches a texture over whatever target is current, and At reads from that same target.
 * Together the tests fix the conventions the game relies on: rows run from the top, colours are
 * premultiplied, and the back buffer is scaled into the window between black bars.
 */
#include <gmock/gmock.h>

#include "desktop/graphics/gl_device.h"
#include "desktop/graphics/letterbox.h"
#include "kit/content/content_error.h"
#include "kit/graphics/sprite_batch.h"
#include "support/scratch_directory.h"

namespace desktop {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color Red{255, 0, 0, 255};
constexpr Color Green{0, 255, 0, 255};
constexpr Color Blue{0, 0, 255, 255};
constexpr Rectangle Screen{0, 0, 256, 128};

// Renderers differ in how they round.
MATCHER_P(IsAbout, expected, "") {
  *result_listener << +arg.R << ' ' << +arg.G << ' ' << +arg.B << ' ' << +arg.A;
  const auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
  return close(arg.R, expected.R) && close(arg.G, expected.G) && close(arg.B, expected.B) &&
         close(arg.A, expected.A);
}

class GraphicsTest : public testing::Test {
 protected:
  // The height follows from the number of pixels, which must be a multiple of the width: four
  // pixels at width 2 make 2 by 2.
  std::unique_ptr<Texture2D> Texture(int width, std::vector<Color> pixels) {
    Image image(width, static_cast<int>(pixels.size()) / width);
    image.Pixels = std::move(pixels);
    return Device.CreateTexture(image);
  }

  void Cover(const Texture2D& texture, const BatchSettings& settings = {},
             Color tint = Color::White) {
    Batch.Begin(settings);
    Batch.DrawStretched(texture, Device.Viewport(), {.Tint = tint});
    Batch.End();
  }

  // Reads back the whole target for one pixel.
  Color At(int x, int y) const { return Device.ReadPixels().At(x, y); }

  GlDevice Device{{.Size = {Screen.Width, Screen.Height}, .IsOffscreen = true}};
  // Needs the device and so has to be declared after it.
  SpriteBatch Batch{Device};
  ScratchDirectory Scratch;
};

TEST_F(GraphicsTest, APictureStaysUprightThroughATargetThatKeepsItsContent) {
  const auto target = Device.CreateRenderTarget(64, 32);
  Device.SetRenderTarget(target.get());
  EXPECT_EQ(At(10, 10), Color::Transparent);
  // Point sampling keeps the four colours as hard quarters, red and green above blue and white.
  Cover(*Texture(2, {Red, Green, Blue, Color::White}), {.Sampler = SamplerState::PointClamp});
  EXPECT_EQ(At(63, 0), Green);

  // Leaves the target, clears the screen and selects the target again: neither may wipe what was
  // drawn in it.
  Device.SetRenderTarget(nullptr);
  Device.Clear(Color::Black);
  Device.SetRenderTarget(target.get());
  Device.SetRenderTarget(nullptr);
  Cover(*target);

  EXPECT_EQ(At(0, 0), Red);
  EXPECT_EQ(At(255, 0), Green);
  EXPECT_EQ(At(0, 127), Blue);
  // Enlarged four times, x = 128 samples the target at 32.125, which is 62.5% green and 37.5% red.
  EXPECT_THAT(At(128, 0), testing::Not(IsAbout(Green))) << "linear sampling mixes at the seam";
}

TEST_F(GraphicsTest, TintsAndBlends) {
  // The source times the tint is about (100, 25, 0, 128), the target holds (100, 50, 160, 200).
  // For red, AlphaBlend gives 100 + 100 * (1 - 128/255) = 150, Additive 100 + 100 = 200 and
  // Multiply 100 * 100 / 255 = 39. Additive leaves the alpha of the target as it was.
  const std::pair<BlendState, Color> cases[] = {
      {BlendState::AlphaBlend, {150, 50, 80, 228}},
      {BlendState::Additive, {200, 75, 160, 200}},
      {BlendState::Multiply, {39, 5, 0, 100}},
      {BlendState::Opaque, {100, 25, 0, 128}},
  };
  const auto source = Texture(1, {{200, 100, 40, 255}});
  // A target of its own, since alpha read from the screen comes back as 255.
  const auto target = Device.CreateRenderTarget(Screen.Width, Screen.Height);
  Device.SetRenderTarget(target.get());
  for (const auto& [blend, expected] : cases) {
    Device.Clear({100, 50, 160, 200});
    Device.Finish();
    Cover(*source, {.Blend = blend}, {128, 64, 0, 128});
    EXPECT_THAT(At(150, 70), IsAbout(expected)) << static_cast<int>(blend);
  }
}

TEST_F(GraphicsTest, TheAlphaTestKeepsOnlyPixelsAboveTheReference) {
  const auto test = Device.CreateAlphaTestEffect(128);
  Device.Clear(Blue);
  // One pixel is exactly at the reference and must be dropped, the other is one above. Point
  // sampling keeps them from mixing, and opaque blending writes the survivor unchanged.
  Cover(*Texture(2, {{128, 0, 0, 128}, {129, 0, 0, 129}}),
        {.Blend = BlendState::Opaque, .Sampler = SamplerState::PointClamp, .Shader = test.get()});
  EXPECT_EQ(At(10, 10), Blue);
  EXPECT_THAT(At(200, 10), IsAbout(Color{129, 0, 0, 255}));
}

TEST_F(GraphicsTest, AShaderKeepsItsParametersWhileOthersDraw) {
  const auto effect = Device.LoadEffect(Scratch.Write("effect.frag", R"(#version 300 es
    precision highp float;
    uniform float Weights[2];
    uniform vec2 Pair;
    out vec4 Pixel;
    void main() { Pixel = vec4(Weights[1] - Weights[0], Pair, 1.0); })"));
  const auto white = Texture(1, {Color::White});
  effect->SetArray("Weights", std::vector{0.5f, 0.7f});
  effect->Set("Pair", Vector2(0.4f, 0.6f));
  // A name the shader does not have must be ignored.
  effect->Set("Unknown", 1.0f);
  // A draw with the standard shader in between must not disturb the values set above, which give
  // 0.2, 0.4 and 0.6, or 51, 102 and 153.
  Cover(*white);
  Cover(*white, {.Shader = effect.get()});
  EXPECT_THAT(At(10, 10), IsAbout(Color{51, 102, 153, 255}));
}

TEST_F(GraphicsTest, DrawsMoreQuadsThanOneCallHolds) {
  const auto red = Texture(1, {Red});
  std::vector<SpriteQuad> quads;
  // One quad per pixel makes 32768 quads with 131072 corners, twice as many as 16-bit indices can
  // tell apart.
  for (int index = 0; index < Screen.Width * Screen.Height; ++index) {
    const Vector2 at(index % Screen.Width, index / Screen.Width);
    SpriteQuad& quad = quads.emplace_back();
    for (const int corner : {0, 1, 2, 3}) {
      // The corners run left to right, then down: (0, 0), (1, 0), (0, 1), (1, 1).
      quad.Corners[corner] = {at + Vector2(corner % 2, corner / 2), {}, Color::White};
    }
  }
  Device.Clear(Color::Black);
  Device.DrawQuads({red.get()}, quads);
  EXPECT_THAT(Device.ReadPixels().Pixels, testing::Each(Red));
}

TEST_F(GraphicsTest, TheBackBufferIsLetterboxedAndPointersMapBackIntoIt) {
  // Fills the window with a colour that must be gone from the bars after BeginFrame.
  Device.Clear(Green);
  // 32 by 32 fits into 256 by 128 at four times its size, so the picture covers x from 64 to 191.
  Device.SetBackBufferSize(32, 32);
  Device.BeginFrame();
  Device.Clear(Red);
  Batch.Begin();
  const auto blue = Texture(1, {Blue});
  // Reaches beyond the top and the right edge. What remains is x 16 to 32 and y 0 to 16, in the
  // window 128 to 191 and 0 to 63; nothing may spill into the bar.
  Batch.DrawStretched(*blue, {16, -100, 100, 116});
  Batch.End();

  EXPECT_EQ(At(63, 10), Color::Black);
  EXPECT_EQ(At(64, 10), Red);
  EXPECT_EQ(At(191, 63), Blue);
  EXPECT_EQ(At(191, 64), Red);
  EXPECT_EQ(At(192, 10), Color::Black);
  EXPECT_EQ(Device.WindowToBackBuffer({0.25f, 0}), Vector2(0, 0));
  // Pointers are given as shares of the window: 0.75 * 256 = 192, and (192 - 64) / 4 = 32.
  EXPECT_EQ(Device.WindowToBackBuffer({0.75f, 0.5f}), Vector2(32, 16));
  // Here the bars are above and below: at twice its size the picture is 1536 high in 2048, so it
  // starts at 256, which is 0.125 of the height.
  EXPECT_EQ(WindowToPicture({0.5f, 0.125f}, {1280, 768}, {2560, 2048}), Vector2(640, 0));
}

TEST_F(GraphicsTest, DestroyingTheCurrentTargetSelectsTheBackBuffer) {
  // The returned pointer is a temporary, so the target is destroyed at the end of this statement,
  // while it is selected.
  Device.SetRenderTarget(Device.CreateRenderTarget(8, 8).get());
  Device.Clear(Red);
  EXPECT_EQ(Device.Viewport(), Screen);
  EXPECT_EQ(At(100, 100), Red);
}

TEST_F(GraphicsTest, PngFilesHoldStraightAlphaAndLoadPremultiplied) {
  Image image(1, 1);
  // Premultiplied, as images are in memory. Straight, it is about (255, 128, 0, 64) in the file,
  // and loading has to multiply it back.
  image.At(0, 0) = {64, 32, 0, 64};
  SavePng(image, Scratch.Path() / "pixel.png");
  Device.Clear(Color::Black);
  Cover(*Device.LoadTexture(Scratch.Path() / "pixel.png"));
  EXPECT_THAT(At(10, 10), IsAbout(Color{64, 32, 0, 255}));
}

TEST_F(GraphicsTest, MissingAndDamagedFilesAreNamed) {
  for (const auto& file : {Scratch.Path() / "missing", Scratch.Write("damaged", "\x89PNG oops")}) {
    const auto namesIt = ThrowsMessage<ContentError>(HasSubstr(file.string()));
    EXPECT_THAT([&] { Device.LoadTexture(file); }, namesIt);
    EXPECT_THAT([&] { Device.LoadEffect(file); }, namesIt);
  }
}

}  // namespace
}  // namespace desktop
