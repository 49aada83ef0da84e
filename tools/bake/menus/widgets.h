// What the menus are built from: panels of dark glass, buttons, signs, stars and captions.
#pragma once

#include <string_view>

#include "bake/bakery.h"
#include "bake/menus/icons.h"
#include "bake/paint/brushes.h"
#include "bake/paint/lettering.h"

namespace tarn::bake {

// For capitals, which need air between them.
constexpr Lettering Heading(float size, Align anchor = Align::Centre) {
  return {HeadingFace, size, anchor, size * 0.09f};
}
constexpr Lettering Kicker(float size, Align anchor = Align::Centre) {
  return {HeadingFace, size, anchor, size * 0.2f};
}
// For sentences.
constexpr Lettering Prose(float size, Align anchor = Align::Centre) {
  return {LabelFace, size, anchor, 0.4f};
}

// The menus' one outline: a box with its top left and bottom right corners cut off.
Shape Tag(Vector2 corner, Vector2 size, float cut);

// Dark glass in a lit rim.
void Panel(Canvas& canvas, const Shape& shape);

// A panel that fills the canvas, with a grille and screws in a strip along its top.
void Console(Canvas& canvas);

// A steel ring around dark glass.
void Porthole(Canvas& canvas, Vector2 centre, float radius, float rimWidth);

// Marks around a centre, as on a scale.
void Graduation(Canvas& canvas, Vector2 centre, float inner, float outer, int count, Rgba colour);

enum class Rank { Plain, Main, Off };

struct ButtonDesign {
  std::string_view Label;  // may be empty
  const Icon* Symbol;
  Rank Standing = Rank::Plain;
  float LabelSize = 22;
};

// A button's surface, and the colours for what is written on it.
struct ButtonInks {
  Rgba Label;
  Rgba Symbol;
};
ButtonInks ButtonFace(Canvas& canvas, const Shape& shape, Rank rank, bool isLit);

void Button(Canvas& canvas, Rectangle face, const ButtonDesign& design, bool isLit);

// A button that stands `rise` px proud of its shadow, and the same one lit and pushed in.
void AddRaised(Bakery& bakery, const Picture& normal, const Picture& pressed, int rise,
               const std::function<Shape(Vector2 size)>& outline,
               const std::function<void(Canvas&, Vector2 size, bool isLit)>& face);
void AddButton(Bakery& bakery, const Picture& normal, const Picture& pressed, ButtonDesign design);

// The sign at the head of a screen.
Painter Banner(std::string_view title);

// A line of pale capitals in the middle of its picture.
Painter Label(std::string_view text, float size);

// A centred sentence in which [Name] is a key; [<] and [>] are the arrows.
void Caption(Canvas& canvas, std::string_view text, Vector2 centre, float size);

void StarSocket(Canvas& canvas, Vector2 centre);
void GoldStar(Canvas& canvas, Vector2 centre);

// Part of another picture, about its middle.
void Sprite(Canvas& canvas, const Canvas& sheet, Rectangle source, Vector2 centre, float scale = 1);

}  // namespace tarn::bake
