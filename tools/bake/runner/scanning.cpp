// The monitor draws the runner line by line when a level starts, and wipes it when it is cleared.
#include "bake/paint/brushes.h"
#include "bake/paint/noise.h"
#include "bake/runner/figure.h"
#include "bake/runner/runner_art.h"

namespace tarn::bake {
namespace {

using namespace palette;

constexpr int LinePitch = 4;      // px
constexpr float FigureTop = 124;  // px above the ground, while it hangs in the air
constexpr float FigureBottom = 16;
constexpr float FigureMiddle = (FigureTop + FigureBottom) / 2;

// Each scan line slides in from one side as light and then sets, the lowest first. `formed` runs
// from 0 for nothing to 1 for the solid figure, and `scatter` is how far out the lines start.
void PaintScanned(Canvas& frame, const Pose& pose, Vector2 feet, float formed, float scatter) {
  Canvas solid(frame.Width(), frame.Height());
  PaintRunner(solid, pose, feet);
  if (formed >= 1) return frame.Draw(solid);

  Canvas light(frame.Width(), frame.Height());
  light.Draw(solid);
  const auto tinting = light.OnPaintOnly();
  light.Flood(Mix(Signal, White, 0.4f));

  for (int y = 0; y < frame.Height(); y += LinePitch) {
    const float height = Clamp((feet.y - y - FigureBottom) / (FigureTop - FigureBottom), 0, 1);
    const float progress = 2.1f * formed - 0.9f * height - 0.2f * Hash(y, 0);
    const float astray = 1 - Ramp(-0.3f, 0.55f, progress);
    const float side = y / LinePitch % 2 == 0 ? 1 : -1;
    const Vector2 offset{Round(side * scatter * astray * (0.4f + Hash(y, 1))), 0};
    const float set = Ramp(0.65f, 1, progress);
    const auto line = frame.Inside(Box(0, y, frame.Width(), LinePitch));
    frame.Draw(solid, offset, Ramp(0, 0.2f, progress));
    const auto beam = frame.Inside(Box(0, y, frame.Width(), LinePitch / 2.0f));
    frame.Draw(light, offset, Ramp(0, 0.2f, progress) * (1 - set));
  }
}

// The streak that a tube shrinks to when it is switched off.
void PaintStreak(Canvas& frame, Vector2 centre, float reach, float opacity) {
  frame.Soft(
      0,
      [&](Canvas& sheet) {
        const Shape streak = Star({0, 0}, 0.16f, 1, 4).Scaled({reach, 9}).Moved(centre);
        Glow(sheet, streak, Signal, 4);
        sheet.Stroke(streak, SignalDeep, 2);
        sheet.Fill(streak, White);
      },
      opacity);
}

// Shaded, no light is brighter than the walls, so it takes a dark edge to show.
void PaintLightLine(Canvas& frame, const Shape& line, float opacity) {
  frame.Stroke(line, Night.Faded(0.7f * opacity), 4);
  frame.Stroke(line, Mix(Signal, White, 0.5f).Faded(opacity), 2);
}

// The four corners of a sight.
void PaintBrackets(Canvas& frame, Vector2 centre, Vector2 reach, float opacity) {
  for (const Vector2 corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(-1, 1), Vector2(1, 1)}) {
    const Shape bracket =
        Line({{-10, 0}, {0, 0}, {0, -10}}).Moved(reach).Scaled(corner).Moved(centre);
    PaintLightLine(frame, bracket, opacity);
  }
}

// Rays that fly out from a point between two angles, for an `age` from 0 to 1.
void PaintBurst(Canvas& frame, Vector2 centre, Vector2 reach, float from, float to, float age) {
  if (age <= 0 || age >= 1) return;
  constexpr int Rays = 9;
  const float head = 1 - (1 - age) * (1 - age);
  for (int ray = 0; ray < Rays; ++ray) {
    const Vector2 end =
        Direction(Lerp(from, to, (ray + 0.5f) / Rays)) * reach * (ray % 2 ? 0.75f : 1);
    const Shape spark =
        Line({centre + end * Lerp(0.3f, 1, age), centre + end * Lerp(0.4f, 1, head)});
    PaintLightLine(frame, spark, Ramp(1.1f, 0.5f, age));
  }
}

}  // namespace

void PaintEntrance(Canvas& frame, int index, Vector2 feet) {
  const Vector2 middle = feet - Vector2(0, FigureMiddle);
  const float locked = Ramp(-2, 6, index);
  PaintBrackets(frame, middle,
                {Lerp(88, 36, locked) + 14 * Ramp(17, 22, index), Lerp(12, 57, locked)},
                Ramp(21, 17, index));
  PaintBurst(frame, feet - Vector2(0, 2), {70, 34}, Pi - 0.1f, TwoPi + 0.1f,
             (index + 1 - moves::TouchdownFrame) / 6);
  PaintScanned(frame, moves::Enter(index), feet, (index - 0.5f) / 16, 56);
  PaintStreak(frame, middle, Lerp(20, 84, Ramp(-1, 2, index)), Ramp(5, 1, index));
}

void PaintCelebration(Canvas& frame, int index, Vector2 feet) {
  // The frame is mirrored about its centre but its offset is not, so only a figure in the centre
  // stands in the same place facing either way.
  feet.x = frame.Centre().x;
  const Vector2 middle = feet - Vector2(0, FigureMiddle);
  PaintBurst(frame, middle, {54, 56}, 0, TwoPi, (index - 3) / 7.0f);
  PaintScanned(frame, moves::Celebrate(index), feet, (18.5f - index) / 8, 22);
  PaintStreak(frame, middle, Lerp(50, 7, Ramp(16.5f, 19, index)), Ramp(15, 17, index));
}

}  // namespace tarn::bake
