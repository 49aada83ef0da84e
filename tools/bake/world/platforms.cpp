// What carries or throws the runner: moving bars, hovering slabs and launch pads.
#include "bake/paint/brushes.h"
#include "bake/world/world_art.h"
#include "shell/art/platform_art.h"

namespace tarn::bake {
namespace {

using namespace palette;

// Lies 1 px inside the given span and 2 px high: a width of 50 from x = 7 gives a strip from 8 to
// 56. Callers paint it after their plates, which would otherwise cover it.
void PaintFoothold(Canvas& cell, float left, float top, float width) {
  cell.Fill(Box(left + 1, top + 1, width - 2, 2, 1), Foothold);
}

void PaintBar(Canvas& cell) {
  const float width = cell.Width();
  Plate(cell, Polygon({{0, 0}, {width, 0}, {width, 5}, {width - 5, 10}, {5, 10}, {0, 5}}));
  PaintFoothold(cell, 0, 0, width);
  // Slots 5 px wide with gaps of 4. The last one starts short of width - 30, so it ends short of
  // width - 25 and stays clear of the lamp at width - 23.
  for (float x = 30; x < width - 30; x += 9) cell.Fill(Box(x, 5, 5, 2.5f, 1), Outline);
  for (const float x : {9.0f, width - 23}) cell.Fill(Box(x, 5, 14, 2.5f, 1), Signal);
}

// Loose blocks with daylight between them, each held up by a small jet.
void PaintSlab(Canvas& cell, int blocks, bool isLit) {
  // The cast keeps the division from dropping a fraction, so the blocks share the whole width
  // whatever their number.
  const float pitch = static_cast<float>(cell.Width()) / blocks;
  for (int block = 0; block < blocks; ++block) {
    // For the rest of this pass, x = 0 is the middle of the block and y = 0 its top.
    const auto atBlock = cell.At({pitch * (block + 0.5f), 0});
    // Half a pixel is left free on either side, which makes the daylight between two blocks 1 px
    // wide.
    const float half = pitch / 2 - 0.5f;
    const float flame = isLit ? 19 : 16;
    // The jet goes first, then its nozzle, then the block, so that each covers the root of the one
    // before. Its colour is fully Signal 1 px before the tip.
    cell.Fill(Polygon({{-4, 12}, {4, 12}, {0, flame + 1}}),
              Ink::Vertical(12, flame, White, Signal));
    Plate(cell, Box(-6, 8, 12, 5.5f, 1), PlainSteel);
    Plate(cell, Polygon({{-half, 0},
                         {half, 0},
                         {half - 1, 5},
                         {half - 5, 8},
                         {half - 7, 11},
                         {4 - half, 10},
                         {2 - half, 6}}));
    PaintFoothold(cell, -half, 0, 2 * half);
    // Even and odd blocks have their crack on different sides of the middle, so neighbours don't
    // look alike.
    const float x = block % 2 == 0 ? -5 : 6;
    cell.Stroke(Line({{x, 0}, {x + 2, 4}, {x - 1, 6}, {x + 1, 10}}), Outline, 1.2f);
  }
}

void PaintSlabFrames(Canvas& sheet, Rectangle first, int blocks) {
  // Frame 1 alone has the longer flame. The blocks are the same in all frames, so only the jets
  // flicker.
  sheet.Frames(first, PlatformArt::SlabFrameCount,
               [&](Canvas& cell, int frame) { PaintSlab(cell, blocks, frame == 1); });
}

// The coil keeps four turns and stretches between `top` and y = 42. Under an idle pad it starts at
// 29, for a pitch of 3.25 px; under a triggered one at 8, for a pitch of 8.5 px.
void PaintSpring(Canvas& cell, float x, float halfWidth, float top) {
  constexpr int Turns = 4;
  const float pitch = (42 - top) / Turns;
  for (int turn = 0; turn < Turns; ++turn) {
    const float y = top + pitch * turn;
    // The strand at the back rises from where the next turn starts. It has to be drawn before the
    // front one, whose outline then crosses over it.
    cell.Stroke(Line({{x + halfWidth, y + pitch / 2}, {x - halfWidth, y + pitch}}), SteelDark,
                2.5f);
    const Shape front = Line({{x - halfWidth, y}, {x + halfWidth, y + pitch / 2}});
    cell.Stroke(front, Outline, 3.6f);
    cell.Stroke(front, SteelShine, 1.6f);
  }
}

// A pad has as many springs, and as many chevrons over it, as its strength.
void PaintPad(Canvas& cell, int strength, bool isTriggered) {
  // The top plate's height in the cell: triggered, it is thrown up to the cell's upper edge.
  const float top = isTriggered ? 0 : 21;
  if (!isTriggered) {
    // The glow is centred 6 px below the box and has a radius of 27, so it has faded out just at
    // the cell's top, y = 0, and shows no hard edge there.
    cell.Fill(Box(0, 0, 64, top),
              Ink::Radial({32, top + 6}, 27, {{0.3f, Signal.Faded(0.7f)}, {1, Signal.Faded(0)}}));
    for (int mark = 0; mark < strength; ++mark) {
      // Each further chevron is 8 px higher: the first spans y = 11 to 17 and the second 3 to 9. A
      // third would run off the cell.
      const Shape chevron = Line({{24, 17}, {32, 11}, {40, 17}}).Moved({0, -8 * mark});
      cell.Stroke(chevron, SignalDeep, 5);
      cell.Stroke(chevron, Mix(Signal, White, 0.6f), 2.4f);
    }
  }
  for (int spring = 0; spring < strength; ++spring) {
    // The springs are centred on x = 32 and get thinner as their number grows: one stands at 32
    // with a half width of 9, two stand at 21 and 43 with 7.
    PaintSpring(cell, 32 + 22 * (spring - (strength - 1) / 2.0f), 11 - 2 * strength, top + 8);
  }
  // Painted after the springs, since they run on to y = 42 and the base has to hide their feet.
  Plate(cell, Polygon({{9, 40}, {55, 40}, {60, 48}, {4, 48}}));
  for (const float x : {13.0f, 51.0f}) Bolt(cell, {x, 44.5f}, 1.3f);
  Plate(cell, Box(6, top, 52, 8, 3), SignalEnamel);
  PaintFoothold(cell, 7, top, 50);
}

void PaintPadStates(Canvas& sheet, const PlatformArt::Pad& pad, int strength) {
  sheet.Cell(pad.Idle, [&](Canvas& cell) { PaintPad(cell, strength, false); });
  sheet.Cell(pad.Triggered, [&](Canvas& cell) { PaintPad(cell, strength, true); });
}

}  // namespace

void PaintPlatforms(Canvas& entitySheet) {
  entitySheet.Cell(PlatformArt::Bar, PaintBar);
  PaintSlabFrames(entitySheet, PlatformArt::WideSlab, 3);
  PaintSlabFrames(entitySheet, PlatformArt::NarrowSlab, 4);
}

void PaintLaunchPads(Canvas& objectSheet) {
  PaintPadStates(objectSheet, PlatformArt::LowPad, 1);
  PaintPadStates(objectSheet, PlatformArt::HighPad, 2);
}

}  // namespace tarn::bake
