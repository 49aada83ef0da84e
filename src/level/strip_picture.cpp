/*
 * Builds the paused picture in two layers around the HUD: the last frame with thin strips slid to
 * the right, then a veil, bars and a white flash. Update advances the slide, the flash and the
 * band height in motion_, and the draws read them. The draws also pick random numbers of their
 * own, so the picture flickers even between updates.
 */
#include "level/strip_picture.h"

#include "kit/graphics/sprite_batch.h"
#include "shell/asset_loader.h"
#include "shell/main_game.h"

namespace tarn {
namespace {

constexpr float MillisecondsPerPixel = 4;
constexpr float FlashMilliseconds = 500;  // from white to nothing
constexpr float FaintestFlash = 0.1f;
constexpr int WhiteBandTop = 440;
constexpr int SettledBandHeight = 150;  // px, below which the band only flickers
constexpr int StripHeight = 2;
constexpr float Opacities[] = {0.9f, 0.925f, 0.95f, 0.975f};

struct Strip {
  float Limit;  // px that it slides
  int Opacity;  // index
  bool Jitters = false;
};

constexpr bool J = true;

// clang-format off
constexpr Strip Strips[StripPicture::OffsetCount] = {
    {2, 0, J},  {4, 1},     {5, 0, J},  {6, 2},     {8, 3, J},
    {11, 0},    {13, 0, J}, {14, 1},    {17, 3, J}, {20, 1},
    {23, 2, J}, {28, 3},    {29, 3, J}, {30, 1},    {33, 0, J},
    {34, 3},    {42, 0, J}, {45, 2},    {48, 1, J}, {50, 0},
    {55, 3},    {60, 0, J}, {65, 3},    {68, 1, J}, {70, 2},

    {3, 0, J},  {4, 2},     {5, 3, J},  {7, 2},     {8, 3, J},
    {11, 2},    {12, 1, J}, {15, 2},    {17, 3, J}, {20, 1},
    {21, 2},    {24, 3, J}, {29, 1},    {30, 3, J}, {33, 2},
    {37, 1, J}, {40, 2},    {42, 3, J}, {45, 2},    {47, 1, J},

    {2, 2},     {4, 1, J},  {5, 3},     {7, 1, J},  {9, 0},
    {11, 3, J}, {14, 1},    {19, 3, J}, {24, 1},    {28, 0, J},
};
// clang-format on

// A run of strips, from the top down.
struct Tear {
  int Top;
  int FirstStrip;
  int StripCount;
};

// The 25, 20 and 10 strips of 2 px fill the rows 150 to 200, 300 to 340 and 420 to 440; the last
// tear repeats the offsets of the third, down to 460.
constexpr Tear Tears[] = {{150, 0, 25}, {300, 25, 20}, {420, 45, 10}, {440, 45, 10}};

constexpr Rectangle Rows(int top, int height) {
  return {0, top, MainGame::ScreenBounds.Width, height};
}

// These must fit exactly between the tears: a gap would stay undrawn, and an overlap would be
// drawn twice.
constexpr Rectangle UntornBands[] = {Rows(0, 150), Rows(200, 100), Rows(340, 80), Rows(460, 288)};

}  // namespace

void StripPicture::Reset() { motion_ = {}; }

void StripPicture::Update(const GameTime& time) {
  // An update of 16 ms adds 4 px.
  const float growth = time.ElapsedMilliseconds() / MillisecondsPerPixel;
  const float fading = time.ElapsedMilliseconds() / FlashMilliseconds;
  auto& [offsets, flash, bandHeight] = motion_;

  // The band shrinks from 250 to 150 px in about 400 ms; the random heights are no taller, so it
  // then flickers until Reset.
  bandHeight = bandHeight > SettledBandHeight
                   ? bandHeight - growth
                   : static_cast<float>(random_.Next(10, SettledBandHeight));
  flash = flash > FaintestFlash ? flash - fading : FaintestFlash;
  for (int i = 0; i < OffsetCount; ++i) {
    // A strip may pass its limit for one update: with 4 px of growth, a limit of 2 gives 4 and
    // then 2.
    offsets[i] = offsets[i] < Strips[i].Limit ? offsets[i] + growth : Strips[i].Limit;
  }
}

void StripPicture::DrawFrame(SpriteBatch& batch, const Texture2D& lastFrame) {
  // One value for the whole frame, so the jittering strips shake together.
  const int jitter = random_.Next(0, 5);
  const auto copy = [&](Rectangle rows, int shift, float opacity) {
    batch.DrawStretched(lastFrame, rows.Moved(shift, 0),
                        {.Source = rows, .Tint = Color::White * opacity});
  };

  batch.Begin();
  for (const Rectangle& band : UntornBands) copy(band, 0, 0.8f);
  for (const Tear& tear : Tears) {
    for (int i = 0; i < tear.StripCount; ++i) {
      const Strip& strip = Strips[tear.FirstStrip + i];
      const int offset = Truncate(motion_.Offsets[tear.FirstStrip + i]);
      copy(Rows(tear.Top + i * StripHeight, StripHeight), offset + (strip.Jitters ? jitter : 0),
           Opacities[strip.Opacity]);
    }
  }
  batch.End();
}

void StripPicture::DrawInterference(SpriteBatch& batch) {
  const float veil = random_.Next(1, 5) == 2 ? 0.1f : 0.05f;
  const int barX = random_.Next(-200, 0);
  // Even from -200 the narrowest bar, 1480 px, still reaches x = 1280.
  const int barWidth = random_.Next(1480, 1780);
  const int bandHeight = Truncate(motion_.BandHeight);
  const auto cover = [&](const Texture2D& texture, Rectangle area, Color tint) {
    batch.DrawStretched(texture, area, {.Tint = tint});
  };

  batch.Begin();
  cover(AssetLoader::WhitePixel, MainGame::ScreenBounds, Color::Black * veil);
  cover(AssetLoader::GlitchBarTexture, {barX, 460, barWidth, 17}, Color::White * 0.75f);
  cover(AssetLoader::WhitePixel, Rows(WhiteBandTop, bandHeight), Color::White * 0.65f);
  cover(AssetLoader::GlitchBandTexture,
        {barX, WhiteBandTop + bandHeight, barWidth, AssetLoader::GlitchBandTexture.Height},
        Color::White * 0.6f);
  // Drawn last, so that the flash lies over the HUD and the other layers.
  cover(AssetLoader::WhitePixel, MainGame::ScreenBounds, Color::White * motion_.Flash);
  batch.End();
}

}  // namespace tarn
