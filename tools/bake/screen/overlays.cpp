// The wear of the monitor, laid over every screen, and the tearing of a paused picture.
#include "bake/paint/noise.h"
#include "bake/paint/palette.h"
#include "bake/screen/screen_art.h"
#include "shell/art/world_assets.h"

namespace tarn::bake {
namespace {

using namespace palette;

void PaintVignette(Canvas& canvas) {
  canvas.Shade([&](Vector2 pixel) {
    const float distance = glm::length(pixel / canvas.Centre() - 1.0f);
    return Night.Faded(0.25f * Ramp(0.8f, 1.45f, distance));
  });
}

// Brightest near its leading edge, like the afterglow of a slow scan.
void PaintBand(Canvas& canvas) {
  canvas.Flood(Ink::Linear(
      {0, 0}, {0, canvas.Height()},
      {{0, WallLight.Faded(0)}, {0.85f, WallLight.Faded(0.022f)}, {1, WallLight.Faded(0)}}));
}

// A smooth wave beats less than hard lines do when the picture is scaled to a window.
void PaintScanLines(Canvas& canvas) {
  constexpr float Darkness[] = {0, 0.018f, 0.036f, 0.018f};
  for (int y = 0; y < canvas.Height(); ++y) {
    canvas.Fill(Box(0, y, canvas.Width(), 1), Night.Faded(Darkness[y % std::size(Darkness)]));
  }
}

void PaintSnow(Canvas& canvas) {
  canvas.Shade([](Vector2 pixel) {
    return Hash(Truncate(pixel.x), Truncate(pixel.y)) < 0.5f ? Black : White;
  });
}

// Dashes of lost signal, as thick on each row as `density` says for its share of the height.
void PaintDropouts(Canvas& canvas, float (*density)(float)) {
  canvas.Shade([&](Vector2 pixel) {
    const int row = Truncate(pixel.y);
    const float signal =
        0.65f * Noise({pixel.x / 26, 0}, row) + 0.35f * Noise({pixel.x / 3, 1}, row);
    const float threshold = 1 - density(pixel.y / canvas.Height());
    return WallLight.Faded(Ramp(threshold - 0.1f, threshold + 0.2f, signal));
  });
}

}  // namespace

void AddOverlays(Bakery& bakery) {
  bakery.Paint(WorldAssets::OverlayCentreTexture, PaintVignette);
  bakery.Paint(WorldAssets::OverlayBandTexture, PaintBand);
  bakery.Paint(WorldAssets::OverlayScreenTexture, PaintScanLines);
  bakery.Paint(WorldAssets::OverlayNoiseTexture, PaintSnow);
  bakery.Paint(WorldAssets::WhitePixel, [](Canvas& canvas) { canvas.Flood(White); });
  bakery.Paint(WorldAssets::GlitchBarTexture, [](Canvas& canvas) {
    PaintDropouts(canvas, [](float down) { return 0.6f * std::sin(down * Pi); });
  });
  bakery.Paint(WorldAssets::GlitchBandTexture, [](Canvas& canvas) {
    PaintDropouts(canvas, [](float down) { return 0.85f * (1 - down); });
  });
}

}  // namespace tarn::bake
