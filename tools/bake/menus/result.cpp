// The screen that ends a world.
#include "bake/menus/halls.h"
#include "bake/menus/menu_art.h"
#include "bake/menus/widgets.h"
#include "shell/art/result_assets.h"

namespace tarn::bake {
namespace {

using namespace palette;
using Art = ResultAssets;

// The third star and the readout have fixed places in canvas pixels, so they do not follow a
// change in the picture's size.
void PaintPanel(Canvas& canvas) {
  Console(canvas);
  // The middles are 110 px apart and no star reaches further than 40 px from its own, which leaves
  // at least 30 px between stars before their rims.
  for (const float x : {150.0f, 260.0f, 370.0f}) StarSocket(canvas, {x, 225});
  const Shape readout = Tag({160, 304}, {200, 80}, 12);
  canvas.Fill(readout, Outline);
  canvas.Stroke(readout, WallDeep, 1.5f);
}

// The hall is moved to the right, to leave a dark side for its name.
void PaintWorldStrip(Canvas& canvas, int world) {
  const Shape frame = Tag({0, 0}, canvas.Size() - Vector2(4, 0), 12);
  // This clip lasts to the end of the function, so it also halves the last stroke: of its 2 px
  // only the inner one is seen.
  const auto inside = canvas.Inside(frame);
  {
    // A hall point (x, y) lands at (148 + 0.86x, -64 + 0.86y). The block ends the move before the
    // shade and the name are drawn, as those are placed in the strip's own pixels.
    const auto moved = canvas.At({148, -64}, 0, Vector2(0.86f));
    PaintHall(canvas, world);
  }
  // The dark is solid up to x = 160, 72% strong at 280 and gone at 380. The hall's left edge, at
  // 148, is thus hidden under the solid part.
  canvas.Flood(Ink::Linear({0, 0}, {400, 0},
                           {{0.4f, Night}, {0.7f, Night.Faded(0.72f)}, {0.95f, Night.Faded(0)}}));
  PaintWorldName(canvas, world, {22, canvas.Centre().y});
  canvas.Stroke(frame, WallDeep, 2);
}

// The origin is the picture's middle, so the stamp turns about its own centre, by about 9 degrees.
void PaintRecordStamp(Canvas& canvas) {
  const auto askew = canvas.At(canvas.Centre(), -0.16f);
  canvas.Fill(Box(-55, -33, 110, 66, 8), Ink::Vertical(-33, 33, Mix(Gold, GoldLight, 0.5f), Gold));
  canvas.Stroke(Box(-50, -28, 100, 56, 5), Night, 2);
  canvas.Fill(Text("NEW", {0, -13}, Kicker(18)), Night);
  canvas.Fill(Text("BEST", {0, 9}, Heading(30)), Night);
}

void PaintRateBubble(Canvas& canvas) {
  canvas.Fill(Tag({0, 34}, {196, 54}, 12), WallLight);
  // The tail starts at y = 87, 1 px above the tag's lower edge at 88, so that no seam shows
  // between the two fills.
  canvas.Fill(Polygon({{66, 87}, {94, 87}, {80, 104}}), WallLight);
  canvas.Fill(Text("Enjoying Tarn?", {98, 60}, {HeadingFace, 24, Align::Centre}), Night);
}

void PaintRetryCounter(Canvas& canvas) {
  Panel(canvas, Tag({0, 0}, canvas.Size(), 14));
  DrawIcon(canvas, icons::Retry, {22, 66}, 19, Signal);
  canvas.Fill(Text("RETRIES", {106, 23}, Kicker(16)), WallLight);
  // The pale field is left blank here; it spans x 40 to 172 and y 40 to 92.
  canvas.Fill(Tag({40, 40}, {132, 52}, 8), Ink::Vertical(40, 92, Wall, WallLight));
}

}  // namespace

void AddResult(Bakery& bakery) {
  bakery.Paint(Art::ResultBannerTexture, Banner("WORLD CLEAR"));
  bakery.Paint(Art::ResultPanelTexture, PaintPanel);
  // The place of a texture in the array is the number handed to PaintHall and PaintWorldName, so
  // the order of the array decides which hall each strip shows.
  for (int world = 0; world < std::ssize(Art::ResultWorldTextures); ++world) {
    bakery.Paint(Art::ResultWorldTextures[world],
                 [world](Canvas& canvas) { PaintWorldStrip(canvas, world); });
  }
  bakery.Paint(Art::ResultTimeCaptionTexture, [](Canvas& canvas) {
    canvas.Fill(Text("YOUR TIME", canvas.Centre() - Vector2(0, 3), Kicker(15)), Signal);
  });
  bakery.Paint(Art::NewRecordTexture, PaintRecordStamp);
  bakery.Paint(Art::RateCaptionTexture, PaintRateBubble);
  bakery.Paint(Art::RetryLabelTexture, PaintRetryCounter);
}

}  // namespace tarn::bake
