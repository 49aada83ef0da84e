// The parts that the station's machines are built from. Light comes from above, a little left.
#pragma once

#include "bake/paint/canvas.h"
#include "bake/paint/palette.h"

namespace tarn::bake {

// The four tones of a material.
struct Finish {
  Rgba Shine;
  Rgba Light;
  Rgba Dark;
  Rgba Edge;
};

inline constexpr Finish DarkSteel{palette::SteelLight, palette::Steel, palette::SteelDark,
                                  palette::Outline};
inline constexpr Finish PlainSteel{palette::SteelShine, palette::SteelLight, palette::Steel,
                                   palette::Outline};
inline constexpr Finish HotSteel{palette::DangerHot, palette::Danger, palette::DangerDeep,
                                 palette::Outline};
inline constexpr Finish SignalEnamel{palette::Foothold, palette::Signal, palette::SignalDeep,
                                     palette::Outline};

// A bevelled piece of metal. Its outline lies inside the shape.
void Plate(Canvas& canvas, const Shape& shape, const Finish& finish = DarkSteel);

// A hollow in a plate.
void Recess(Canvas& canvas, const Shape& shape, const Finish& finish = DarkSteel);

// A cylinder with flat ends, shaded across its width.
void Tube(Canvas& canvas, Vector2 from, Vector2 to, float width, const Finish& finish = PlainSteel);

void Bolt(Canvas& canvas, Vector2 centre, float radius, const Finish& finish = PlainSteel);
void BoltCircle(Canvas& canvas, Vector2 centre, float radius, int count, float boltRadius);

// A round cap that things turn on.
void Bearing(Canvas& canvas, Vector2 centre, float radius);

// A round instrument. The reading runs from 0 to 1.
void Gauge(Canvas& canvas, Vector2 centre, float radius, float reading, const Finish& finish);

// A point that stands on `foot`, glowing hot towards its tip.
void Spike(Canvas& canvas, Vector2 foot, float width, float height);

// A soft light around a shape, and a lit shape with a white-hot heart in such a light.
void Glow(Canvas& canvas, const Shape& shape, Rgba colour, float spread);
void Lamp(Canvas& canvas, const Shape& shape, Rgba colour);

// A round lamp in a dark socket.
void Lens(Canvas& canvas, Vector2 centre, float radius, Rgba colour);

// Diagonal warning stripes that repeat every `pitch` px across.
void Stripes(Canvas& canvas, const Shape& shape, float pitch, const Ink& ink);

// Wears what is painted so far with fine scratches and grime.
void Weather(Canvas& canvas, int seed);

// Blood on what is painted so far, thickest around `source`: none for 0 kills, spatters for 1, a
// drenching for 2. The second kill keeps the marks of the first.
void Stain(Canvas& canvas, int kills, Vector2 source, Vector2 reach);

}  // namespace tarn::bake
