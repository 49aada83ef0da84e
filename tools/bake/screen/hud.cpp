// The recorder's symbols in the HUD, its pause sign, and the plate that counts the deaths.
#include "bake/paint/brushes.h"
#include "bake/paint/lettering.h"
#include "bake/screen/screen_art.h"
#include "shell/art/world_assets.h"

namespace tarn::bake {
namespace {

using namespace palette;

// Level with the middle of the panel that the icon is drawn on.
constexpr Vector2 IconCentre{19, 24};

Shape PauseBars() { return Box(-7, -8, 5, 16).Add(Box(2, -8, 5, 16)); }

Painter Icon(const Shape& symbol, Rgba colour) {
  return [symbol = symbol.Moved(IconCentre), colour](Canvas& canvas) {
    Glow(canvas, symbol, colour.Faded(0.6f), 4);
    canvas.Fill(symbol, colour);
  };
}

void PaintPausedSign(Canvas& canvas) {
  const float middle = canvas.Centre().y;
  canvas.Fill(PauseBars().Scaled(Vector2(2.5f)).Moved({20, middle}), White);
  canvas.Fill(Text("PAUSED", {56, middle}, {HeadingFace, 56, Align::Left, 4}), White);
}

void PaintSkull(Canvas& canvas, Vector2 centre) {
  const auto origin = canvas.At(centre);
  canvas.Fill(Box(-19, -22, 38, 34, 16), Foothold);
  canvas.Fill(Box(-11, 4, 22, 17, 3), Foothold);
  for (const float side : {-1.0f, 1.0f}) {
    canvas.Fill(Circle({side * 8.5f, -2}, 5.5f), Black);
    canvas.Fill(Box(side * 4 - 1, 14, 2, 8), Black);
  }
  canvas.Fill(Polygon({{0, 4}, {3, 10}, {-3, 10}}), Black);
}

// The game writes the count in the upper row, ending 13 px from the right.
void PaintDeathPlate(Canvas& canvas) {
  const float width = canvas.Width();
  const float height = canvas.Height();
  const Shape plate =
      Polygon({{0, 0}, {width, 0}, {width, height - 18}, {width - 18, height}, {0, height}});
  const auto inside = canvas.Inside(plate);
  canvas.Flood(Night.Faded(0.94f));
  canvas.Stroke(plate.Moved({-2, 0}), SteelLight.Faded(0.6f), 2);
  canvas.Fill(Box(0, 0, width, 4), Danger);
  PaintSkull(canvas, {42, height / 2 + 2});
  canvas.Fill(Text("DEATHS", {96, 33}, {HeadingFace, 28, Align::Left, 3}), Danger);
  canvas.Fill(Box(96, 59, width - 110, 1), SteelLight.Faded(0.7f));
  canvas.Fill(Text("JUMP OR TAP TO RETRY", {width - 13, 83}, {LabelFace, 21, Align::Right, 3}),
              Wall);
}

}  // namespace

void AddHud(Bakery& bakery) {
  bakery.Paint(WorldAssets::HudIconPlaying, Icon(Polygon({{-6, -9}, {9, 0}, {-6, 9}}), Signal));
  bakery.Paint(WorldAssets::HudIconPaused, Icon(PauseBars(), White));
  bakery.Paint(WorldAssets::HudIconDead, Icon(Box(-7, -7, 14, 14), Danger));
  bakery.Paint(WorldAssets::HudPausedSign, PaintPausedSign);
  bakery.Paint(WorldAssets::HudDeathPicture, PaintDeathPlate);
}

}  // namespace tarn::bake
