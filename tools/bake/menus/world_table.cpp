// The world table: its cards, their stars, and the machines that move on them.
#include "bake/menus/architecture.h"
#include "bake/menus/halls.h"
#include "bake/menus/menu_art.h"
#include "bake/menus/widgets.h"
#include "bake/world/blade.h"
#include "shell/art/enemy_art.h"
#include "shell/art/menu_assets.h"

namespace tarn::bake {
namespace {

using namespace palette;
using Art = MenuAssets;

void PaintCard(Canvas& canvas) {
  Console(canvas);
  // A hairline that is solid for 72 px to either side of x = 220 and fades out at 180 px, exactly
  // at the ends of the box, x = 40 and 400.
  canvas.Fill(Box(40, 392, 360, 1),
              Ink::Radial({220, 392}, 180, {{0.4f, WallDeep}, {1, WallDeep.Faded(0)}}));
}

void PaintFloor(Canvas& canvas) {
  constexpr float Top = 116;
  canvas.Fill(Box(0, Top, canvas.Width(), 16), Terrain);
  Stripes(canvas, Box(0, Top + 7, canvas.Width(), 6), 16, Lake);
}

// The bar's middle is at y = 28, while the porthole and the padlock follow the canvas's centre, so
// they line up on a picture 56 px high. The porthole is then as high as the picture.
void PaintBarrier(Canvas& canvas) {
  const Shape bar = Box(0, 14, canvas.Width(), 28);
  canvas.Fill(bar.Moved({0, 4}), Black.Faded(0.5f));
  canvas.Fill(bar, Ink::Vertical(14, 42, SteelShine, SteelLight));
  Stripes(canvas, bar, 36, Outline);
  Porthole(canvas, canvas.Centre(), 28, 5);
  DrawIcon(canvas, icons::Padlock, canvas.Centre(), 28, Foothold);
}

void PaintSaw(Canvas& canvas) {
  const Rectangle whole{0, 0, canvas.Width(), canvas.Height()};
  // The blades are passed as a pointer and a count, here a single rectangle that fills the
  // picture.
  PaintBlades(canvas, {&whole, 1}, {.Teeth = 20, .ToothDepth = 10, .Rake = 1, .Holes = 5});
}

void PaintVent(Canvas& canvas) {
  const Vector2 centre{40, 40};
  // The stem starts at y = 60, inside the porthole's rim, which ends at 76 and is drawn over it to
  // hide the joint.
  Plate(canvas, Box(centre.x - 9, 60, 18, 34));
  Porthole(canvas, centre, 36, 7);
  // A radius of 27 is the porthole's glass, 36 - 7 - 2, so the glowing air replaces the dark glass
  // and leaves its edge. A new radius or rim above must be followed here.
  canvas.Fill(Circle(centre, 27), Ink::Radial(centre, 27, {{0, LakeLight}, {1, TurbineAir}}));
  Turbine(canvas, centre, 29, 9, SteelDark);
  Bearing(canvas, centre, 8);
}

void PaintTurretMount(Canvas& canvas) {
  Plate(canvas, Polygon({{18, 0}, {66, 0}, {54, 42}, {30, 42}}));
  Plate(canvas, Box(12, 0, 60, 8, 2), PlainSteel);
  Plate(canvas, Circle(canvas.Centre(), 27));
  BoltCircle(canvas, canvas.Centre(), 22.5f, 10, 1.4f);
}

// The turret is put together from two pictures taken out of the bakery by name, so the enemies'
// pictures have to be painted before this one. The gun goes first, 12 px to the right, and the
// body, shrunk to 86%, lies over it.
void PaintTurret(Canvas& canvas, const Bakery& bakery) {
  const Picture& gun = EnemyArt::AimingGun.Idle;
  Sprite(canvas, bakery.Painted(gun.Name), gun.Bounds(), canvas.Centre() + Vector2(12, 0));
  const Picture& body = EnemyArt::AimingBody;
  Sprite(canvas, bakery.Painted(body.Name), body.Bounds(), canvas.Centre(), 0.86f);
}

void PaintLaser(Canvas& frame, int index) {
  const float x = frame.Centre().x;
  // The beam swells between the two frames: the red is 6 px and then 8 px wide, the white core 2
  // px and then 3 px.
  const float width = index == 0 ? 4 : 6;
  Glow(frame, Box(x - width, 24, 2 * width, 65), Danger.Faded(0.7f), 6);
  frame.Fill(Box(x - width / 2 - 1, 20, width + 2, 73), Danger);
  frame.Fill(Box(x - width / 4, 20, width / 2, 73), White);
  for (const float flip : {1.0f, -1.0f}) {
    // A scale of -1 mirrors the drawing about the frame's centre, so one set of coordinates makes
    // both emitters, each with its nozzle towards the beam.
    const auto facingIn = frame.At(frame.Centre(), 0, {1, flip});
    Plate(frame, Polygon({{-6, 33}, {6, 33}, {11, 44}, {-11, 44}}), PlainSteel);
    Plate(frame, Box(-17, 43, 34, 13, 3));
    Lens(frame, {0, 49}, 2.5f, Danger);
  }
}

}  // namespace

void AddWorldTable(Bakery& bakery) {
  bakery.Paint(Art::WorldTableBannerTexture, Banner("CHOOSE A WORLD"));
  bakery.Paint(Art::CardBackgroundTexture, PaintCard);
  bakery.Paint(Art::CardInsetTexture, PaintFloor);
  bakery.Paint(Art::LockedCardTexture, PaintBarrier);
  for (int world = 0; world < std::ssize(Art::WorldPictureTextures); ++world) {
    // The index is captured by value because the loop's variable changes; it selects both the hall
    // and the name, so the textures must be in the order of the worlds.
    bakery.Paint(Art::WorldPictureTextures[world], [world](Canvas& canvas) {
      PaintHall(canvas, world);
      PaintWorldName(canvas, world, {26, 37});
    });
  }
  bakery.Paint(Art::EmptyStarTexture, [](Canvas& canvas) { StarSocket(canvas, canvas.Centre()); });
  bakery.Paint(Art::FullStarTexture, [](Canvas& canvas) { GoldStar(canvas, canvas.Centre()); });

  bakery.Paint(Art::CardSpinnerTexture, PaintSaw);
  bakery.Paint(Art::CardSpinnerSideTexture, PaintVent);
  bakery.Paint(Art::CardPendulumBackTexture, PaintTurretMount);
  bakery.Paint(Art::CardPendulumTexture,
               [&bakery](Canvas& canvas) { PaintTurret(canvas, bakery); });
  // The strip holds two frames, and PaintLaser is given the index of each.
  bakery.Paint(Art::CardEmitterTexture, [](Canvas& strip) { strip.Frames(2, PaintLaser); });
}

}  // namespace tarn::bake
