// The cannons, their shots and bursts, and the mine that gives chase.
#include "bake/paint/brushes.h"
#include "bake/paint/noise.h"
#include "bake/world/world_art.h"
#include "shell/art/enemy_art.h"

namespace tarn::bake {
namespace {

using namespace palette;

// From (0, 0) to a muzzle `length` px to the right.
void PaintBarrel(Canvas& canvas, float length, bool isFiring) {
  // The barrel recoils by 5 px as it fires. All that follows is placed from the muzzle, so collar,
  // red band and flash move back with it.
  const float muzzle = isFiring ? length - 5 : length;
  // The tube stops 2 px short, under the collar, so its end doesn't show.
  Tube(canvas, {0, 0}, {muzzle - 2, 0}, 18, PlainSteel);
  Plate(canvas, Box(muzzle - 9, -11, 9, 22, 2));
  canvas.Fill(Box(muzzle - 6, -9.5f, 3, 19), isFiring ? DangerHot : Danger);
  if (isFiring) Lamp(canvas, Ellipse({muzzle + 1, 0}, {4, 8}), DangerHot);
}

// A cannon on a mount at (0, 0), firing to the right.
void PaintCannon(Canvas& canvas, bool isFiring) {
  // The barrel comes first, for the mount to cover its rear end. It recoils while the mount stays
  // where it is.
  PaintBarrel(canvas, 35, isFiring);
  Plate(canvas, Polygon({{0, -19}, {12, -17}, {19, -11}, {19, 11}, {12, 17}, {0, 19}}));
  Plate(canvas, Box(-1, -23, 6, 46, 1.5f), PlainSteel);
  for (const float y : {-11.0f, 11.0f}) Bolt(canvas, {10, y}, 1.4f);
  Lens(canvas, {11, 0}, 3, isFiring ? DangerHot : Danger);
}

// Adds the idle and the firing picture of one gun. `paint` draws it as if it stood at (0, 0) and
// faced right; `origin` and `angle` then put it in place, so one painter serves all directions.
void AddGun(Bakery& bakery, const EnemyArt::ShooterPictures& pictures, Vector2 origin, float angle,
            void (*paint)(Canvas&, bool isFiring)) {
  for (const bool isFiring : {false, true}) {
    // Captured by value, so that the painter doesn't depend on the loop's variable or on this
    // function's parameters.
    bakery.Paint(isFiring ? pictures.Firing : pictures.Idle, [=](Canvas& canvas) {
      const auto placed = canvas.At(origin, angle);
      paint(canvas, isFiring);
    });
  }
}

void PaintAimingBody(Canvas& canvas) {
  const auto centred = canvas.At(canvas.Centre());
  Plate(canvas, Circle({0, 0}, 22));
  // A cap on the back, the side away from the lens. Its straight edge is at about x = -7, as 22 *
  // cos(1.9) is -7.1, and the three vents, from -17 to -10, fit on it.
  Plate(canvas, Arc({0, 0}, 22, 1.9f, TwoPi - 1.9f).Close(), PlainSteel);
  for (const float y : {-6.0f, -1.0f, 4.0f}) Recess(canvas, Box(-17, y, 7, 2, 1), PlainSteel);
  for (const float y : {-15.0f, 15.0f}) Bolt(canvas, {0, y}, 1.6f);
  Plate(canvas, Circle({8, 0}, 10.5f), PlainSteel);
  Lens(canvas, {8, 0}, 6, Danger);
}

void PaintShot(Canvas& canvas) {
  const float radius = canvas.Centre().x;
  canvas.Fill(Circle(canvas.Centre(), radius),
              Ink::Radial(canvas.Centre(), radius,
                          {{0.2f, White}, {0.45f, DangerHot}, {0.72f, Danger}, {1, DangerDeep}}));
}

void PaintBurst(Canvas& frame, int index) {
  const auto centred = frame.At(frame.Centre());
  // Taken at the middle of the frame's time, so it is never quite 0 or 1 and even the last frame
  // still shows something.
  const float age = (index + 0.5f) / EnemyArt::ExplosionFrameCount;
  // The root makes the burst grow fast and then slow down: a quarter of the way through, the
  // radius is 13.5, already halfway from 7 to 20.
  const float radius = Lerp(7, 20, std::sqrt(age));
  const float opacity = Ramp(1.1f, 0.3f, age);
  frame.Flood(Ink::Radial({0, 0}, radius,
                          {{0, White.Faded(Ramp(0.6f, 0.1f, age))},
                           {0.65f, DangerHot.Faded(opacity * (1 - age))},
                           {0.85f, Danger.Faded(opacity * 0.8f)},
                           {1, Danger.Faded(0)}}));
  // The same seed in each frame, and the same two rolls for each spark, keep a spark on its
  // heading as the burst grows. A roll that depended on `index` would make the sparks jump about.
  Dice dice(9);
  for (int spark = 0; spark < 10; ++spark) {
    // A spark strays by up to 0.7 of its tenth of the circle, so two neighbours are at least 0.3
    // of a tenth, or 10.8 degrees, apart.
    const Vector2 heading = Direction(TwoPi * (spark + dice.Roll(0, 0.7f)) / 10);
    const float tip = radius * dice.Roll(0.9f, 1.17f);
    // The inner end catches up with the tip, from half of the way out to 0.95, so the streaks
    // shrink to dashes.
    frame.Stroke(Line({heading * tip * Lerp(0.5f, 0.95f, age), heading * tip}),
                 DangerHot.Faded(opacity), 1.6f);
  }
}

void PaintChaser(Canvas& canvas) {
  const auto centred = canvas.At(canvas.Centre());
  canvas.Flood(Ink::Radial({0, 0}, 20, {{0.5f, Danger.Faded(0.6f)}, {1, Danger.Faded(0)}}));
  for (int spike = 0; spike < 8; ++spike) {
    // Made afresh in each pass, so the turns don't add up: each is a multiple of 45 degrees from
    // upright.
    const auto turned = canvas.At({0, 0}, TwoPi * spike / 8);
    // The spike's foot is 9 px out, under the body of radius 12 that is painted next, and its
    // point is 19 px out, just within the glow.
    Spike(canvas, {0, -9}, 8, 10);
  }
  Plate(canvas, Circle({0, 0}, 12));
  Lens(canvas, {0, 0}, 7, Danger);
}

}  // namespace

void AddShooters(Bakery& bakery) {
  using namespace EnemyArt;
  // Each mount sits on the side opposite to its line of fire: the gun that fires right stands at x
  // = 0, the one that fires left at x = 64.
  AddGun(bakery, RightShooter, {0, 24}, 0, PaintCannon);
  AddGun(bakery, DownShooter, {32, 0}, HalfPi, PaintCannon);
  AddGun(bakery, LeftShooter, {64, 24}, Pi, PaintCannon);
  AddGun(bakery, UpShooter, {32, 48}, -HalfPi, PaintCannon);
  AddGun(bakery, AimingGun, {40, 24}, 0,
         [](Canvas& canvas, bool isFiring) { PaintBarrel(canvas, 38, isFiring); });
  bakery.Paint(AimingBody, PaintAimingBody);
  bakery.Paint(Shot, PaintShot);
  // The strip is cut by the same count that PaintBurst divides by to get a frame's age, so the two
  // have to agree.
  bakery.Paint(Explosion, [](Canvas& strip) { strip.Frames(ExplosionFrameCount, PaintBurst); });
  bakery.Paint(HomingChaser, PaintChaser);
}

}  // namespace tarn::bake
