/*
 * Paints the hall that belongs to a world, and the world's name in matching colours. PaintHall
 * looks up an air colour and a painter, derives five tones from the colour, floods the backdrop,
 * lets the painter work on top of it and darkens the upper part last. PaintWorldName takes its
 * accent from the same lookup. World indices from PlayableWorldCount upwards share one sealed
 * gate.
 */
#include "bake/menus/halls.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "bake/menus/architecture.h"
#include "bake/menus/widgets.h"
#include "bake/paint/noise.h"
#include "shell/worlds.h"

namespace tarn::bake {
namespace {

using namespace palette;

constexpr float Middle = HallSize.x / 2;
// The lower edge of the picture. As y grows downwards, whatever stands on it reaches up to smaller
// values.
constexpr float Floor = HallSize.y;

// One colour at five distances, from the brightest light to the nearest silhouette.
struct Tones {
  // All five tones derive from the one air colour, so changing a hall's Air recolours everything
  // drawn with them.
  explicit constexpr Tones(Rgba air)
      : Light(Mix(air, White, 0.88f)),
        Far(Mix(air, White, 0.42f)),
        Mid(Mix(air, Lake, 0.15f)),
        Near(Mix(air, Night, 0.55f)),
        Front(Mix(air, Night, 0.84f)) {}

  Rgba Light, Far, Mid, Near, Front;
};

// Lies over the far things, so that the dark figures in front of them stand out.
void PaintMist(Canvas& canvas, const Tones& tones) {
  // Starts from nothing at y = 80 and is thickest at the floor. It veils only what is already
  // painted, so near figures that should stay dark have to come after it.
  canvas.Flood(Ink::Vertical(80, Floor, tones.Light.Faded(0), tones.Light.Faded(0.62f)));
}

// Three culverts pour the lake in.
void PaintIntake(Canvas& canvas, const Tones& tones) {
  // The fixed seed gives the same water at every bake.
  Dice dice(2);
  for (float y = 112; y < Floor; y += 22)
    canvas.Fill(Box(0, y, HallSize.x, 1), tones.Mid.Faded(0.4f));
  canvas.Fill(Box(0, 84, HallSize.x, 12), tones.Mid);
  for (const float x : {Middle - 118, Middle, Middle + 118}) {
    canvas.Fill(Circle({x, 100}, 42), tones.Mid);
    canvas.Stroke(Circle({x, 100}, 36), tones.Far, 2);
    canvas.Fill(Circle({x, 100}, 30), tones.Near);
    {
      // The block ends the clipping before the water is painted, which has to pour out beyond the
      // mouth.
      const auto inMouth = canvas.Inside(Circle({x, 100}, 30));
      // Six bars from -21.5 to 28.5. The third spans -1.5 to 1.5 and so stands in the middle of
      // the mouth.
      for (float bar = -21.5f; bar < 30; bar += 10) canvas.Fill(Box(x + bar, 60, 3, 80), tones.Mid);
    }
    canvas.Fill(Polygon({{x - 27, 110}, {x + 27, 110}, {x + 32, Floor}, {x - 32, Floor}}),
                Ink::Vertical(110, Floor, IntakeAir, tones.Far));
    for (int streak = 0; streak < 22; ++streak) {
      const Vector2 top = dice.Within({-25, 111}, {25, 160});
      // The lower end lies 8% further out, so the streaks spread with the water: one that starts
      // 25 px from the middle ends at 27.
      canvas.Stroke(Line({{x + top.x, top.y}, {x + top.x * 1.08f, top.y + 30}}),
                    White.Faded(streak % 3 == 0 ? 0.9f : 0.45f), 1.6f);
    }
    for (int puff = 0; puff < 14; ++puff) {
      const Vector2 place = dice.Within({x - 44, Floor - 8}, {x + 44, Floor + 4});
      canvas.Fill(Circle(place, dice.Roll(6, 13)), White.Faded(0.5f));
    }
  }
  PaintMist(canvas, tones);
}

void PaintTurbineHall(Canvas& canvas, const Tones& tones) {
  for (float x = 14; x < HallSize.x; x += 58) {
    canvas.Fill(Arch(x, 34, 32, 130), tones.Light.Faded(0.75f));
    canvas.Fill(Box(x + 15, 34, 2, 130), tones.Far);
    for (float y = 60; y < 160; y += 24) canvas.Fill(Box(x, y, 32, 2), tones.Far);
  }
  Truss(canvas, {0, 76}, {HallSize.x, 76}, 11, tones.Mid);
  Turbine(canvas, {Middle, 146}, 92, 16, tones.Mid);
  // With a radius of 70 and a centre 20 px from the side, these wheels are cut off by the
  // picture's edge.
  for (const float x : {20.0f, HallSize.x - 20}) Turbine(canvas, {x, 150}, 70, 12, tones.Near);
  PaintMist(canvas, tones);
}

// A ram on its piston, `drop` px down, over an anvil.
void PaintPress(Canvas& canvas, float x, float drop, float scale, Rgba colour, Rgba trim) {
  // Puts the origin on the floor, so a press drawn at a smaller scale still stands on it.
  const auto placed = canvas.At({x, Floor}, 0, Vector2(scale));
  // The ram's upper edge, measured from the floor. A drop of 20 puts it at -110, and the piston
  // below reaches from -140 to -108, so the two overlap by 2 px at any drop.
  const float ram = drop - 130;
  for (const float post : {-40.0f, 34.0f}) canvas.Fill(Box(post, -320, 6, 320), colour);
  canvas.Fill(Box(-40, -320, 80, 182), colour);
  canvas.Fill(Box(-7, -140, 14, drop + 12), colour);
  canvas.Fill(CutBox(-31, ram, 62, 34, 5), colour);
  Stripes(canvas, Box(-27, ram + 19, 54, 9), 13, trim);
  canvas.Fill(Polygon({{-34, 0}, {-26, -16}, {26, -16}, {34, 0}}), colour);
  canvas.Fill(Box(-19, -21, 38, 5, 2), trim);
}

void PaintPressRoom(Canvas& canvas, const Tones& tones) {
  for (const float side : {-1.0f, 1.0f}) {
    // The drops are 12 and 68 here and 64 and 20 in the front pair, so no two rams hang level.
    PaintPress(canvas, Middle + side * 68, 40 + side * 28, 0.7f, tones.Mid, tones.Light);
  }
  PaintMist(canvas, tones);
  for (const float side : {-1.0f, 1.0f}) {
    PaintPress(canvas, Middle + side * 146, 42 - side * 22, 1, tones.Near, Window);
  }
  canvas.Fill(Box(Middle - 5, 0, 10, 110), tones.Near);  // carries the card's turret
}

void PaintCore(Canvas& canvas, const Tones& tones) {
  constexpr Vector2 Heart{Middle, 136};
  for (int spoke = 0; spoke < 12; ++spoke) {
    // The half step puts the spokes at 15, 45, 75 degrees and so on. The ring segments below start
    // at the same angles, so their gaps lie on the spokes.
    const Vector2 outward = Direction(TwoPi * (spoke + 0.5f) / 12);
    canvas.Stroke(Line({Heart + outward * 80.0f, Heart + outward * 260.0f}), tones.Mid, 9);
    canvas.Stroke(Line({Heart + outward * 80.0f, Heart + outward * 260.0f}), tones.Light, 1.5f);
  }
  for (const float radius : {74.0f, 128.0f, 186.0f}) {
    for (int part = 0; part < 12; ++part) {
      const float start = TwoPi * (part + 0.5f) / 12;
      // Rings get thicker and darker outwards: about 11 px at radius 74 and 27 px at 186, where
      // the tone has gone all the way to Near.
      canvas.Stroke(Arc(Heart, radius, start + 0.05f, start + TwoPi / 12 - 0.05f),
                    Mix(tones.Mid, tones.Near, (radius - 74) / 112), radius / 7, LineEnd::Flat);
    }
  }
  PaintMist(canvas, tones);
  // Follows the mist, which would otherwise dull the glow.
  canvas.Flood(
      Ink::Radial(Heart, 104, {{0.42f, White}, {0.56f, Dawn.Faded(0.7f)}, {1, Dawn.Faded(0)}}));
}

// The tones stay unused, but the signature has to fit Hall::Paint.
void PaintGate(Canvas& canvas, const Tones&) {
  for (float y = 3; y < Floor; y += 14) {
    canvas.Fill(Box(0, y, HallSize.x, 14),
                Ink::Vertical(y, y + 14, Mix(Steel, WallDeep, 0.5f), SteelDark));
  }
  for (const float x : {0.0f, HallSize.x - 20}) {
    // Begins 4 px above the picture and ends 4 px below it, which keeps the plate's short edges
    // out of sight.
    Plate(canvas, Box(x, -4, 20, Floor + 8));
    for (float y = 14; y < Floor; y += 28) Bolt(canvas, {x + 10, y}, 2.4f);
  }
  Weather(canvas, 7);
}

struct Hall {
  Rgba Air;
  void (*Paint)(Canvas&, const Tones&);
};

const Hall& HallOf(int world) {
  // Rows stand in the order of the worlds. A higher PlayableWorldCount needs another row here.
  static constexpr Hall Halls[PlayableWorldCount] = {{IntakeAir, PaintIntake},
                                                     {TurbineAir, PaintTurbineHall},
                                                     {PressAir, PaintPressRoom},
                                                     {CoreAir, PaintCore}};
  static constexpr Hall Sealed{SteelLight, PaintGate};
  // Only the upper end is checked, so the index must not be negative.
  return world < std::ssize(Halls) ? Halls[world] : Sealed;
}

}  // namespace

void PaintHall(Canvas& canvas, int world) {
  const Hall& hall = HallOf(world);
  const Tones tones(hall.Air);
  canvas.Flood(
      Ink::Radial({Middle, 160}, 270, {{0, tones.Light}, {0.55f, tones.Far}, {1, tones.Mid}}));
  hall.Paint(canvas, tones);
  // Comes last to cover whatever the hall's painter drew near the top, such as the presses, whose
  // posts rise up to 320 px from the floor.
  canvas.Flood(Ink::Linear({0, 0}, {0, 112},
                           {{0, tones.Front},
                            {0.45f, tones.Front.Faded(0.86f)},
                            {0.75f, tones.Near.Faded(0.25f)},
                            {1, tones.Near.Faded(0)}}));
}

void PaintWorldName(Canvas& canvas, int world, Vector2 left) {
  std::string name(world < PlayableWorldCount ? WorldNames[world] : "Sealed");
  // Works on a copy of the name. The letter is taken as unsigned because toupper is undefined for
  // other negative values than EOF.
  std::ranges::transform(name, name.begin(),
                         [](unsigned char letter) { return std::toupper(letter); });
  // A sealed world takes its accent from the gate's air colour.
  const Rgba accent = Tones(HallOf(world).Air).Far;
  canvas.Fill(Box(left.x, left.y - 21, 4, 44), accent);
  canvas.Fill(
      Text("WORLD " + std::to_string(world + 1), left + Vector2(14, -15), Kicker(15, Align::Left)),
      accent);
  canvas.Fill(Text(name, left + Vector2(13, 11), Heading(33, Align::Left)), White);
}

}  // namespace tarn::bake
