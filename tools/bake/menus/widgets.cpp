/*
 * Draws the parts that the menu pictures share, either straight onto a canvas or as painters
 * handed to a Bakery. No state is kept between calls; what a function needs comes in as arguments,
 * and a move or clip of the canvas lasts as long as the local variable that holds it. For a
 * button, AddButton gives AddRaised an outline and a face, and the face goes through Button to
 * ButtonFace, which paints the surface and returns the colours for the writing. Caption has
 * Phrases split and measure its text, then sets the pieces side by side, with Key drawing the
 * keys.
 */
#include "bake/menus/widgets.h"

#include <algorithm>
#include <vector>

namespace tarn::bake {
namespace {

using namespace palette;

// Shared by the face in Button and the shadow outline in AddButton, which must have the same cut
// to match.
constexpr float ButtonCut = 13;   // px
constexpr float StarRadius = 40;  // px

// Socket and gold star both take their shape from here, so one fits over the other. With the shift
// of 3 px the star reaches 37 px above the given centre and about 35 px below it.
Shape StarAround(Vector2 centre) {
  // A star's points lie further above its middle than below.
  return Star(centre + Vector2(0, 3), StarRadius * 0.5f, StarRadius, 5, -HalfPi);
}

// A run of caption text, or one key. Words points into the caller's text and is valid only as long
// as that is; Width is the room taken in the line, for a key with its margins.
struct Phrase {
  std::string_view Words;
  bool IsKey;
  float Width;
};

// Each bracket, of either kind, switches between plain text and key, starting with plain. "Run [A]
// on" gives "Run ", key "A" and " on". A text that opens with a bracket, or has two keys side by
// side, gives an empty plain phrase, which keeps the alternation right.
std::vector<Phrase> Phrases(std::string_view text, float size) {
  std::vector<Phrase> phrases;
  for (bool isKey = false; !text.empty(); isKey = !isKey) {
    const std::string_view words = text.substr(0, text.find_first_of("[]"));
    // A key's letters are smaller than the text around them, and a short name still gets a key 1.6
    // sizes wide: at least 80 px at size 50.
    const float width = isKey ? std::max(TextWidth(words, Prose(size * 0.85f)) + size, size * 1.6f)
                              : TextWidth(words, Prose(size));
    phrases.push_back({words, isKey, width});
    // The extra character is the bracket. The last phrase may have none after it, and removing
    // more than is left would be undefined, hence the minimum.
    text.remove_prefix(std::min(words.size() + 1, text.size()));
  }
  return phrases;
}

void Key(Canvas& canvas, const Phrase& key, Vector2 centre, float size) {
  // The cap is 4 px narrower than its phrase, which leaves a gap between neighbouring keys. Size
  // and corner are rounded to whole pixels to keep the straight edges sharp.
  const Vector2 extent(Round(key.Width - 4), Round(size * 1.25f));
  const Vector2 corner = glm::round(centre - extent / 2.0f - Vector2(0, 1));
  const Shape cap = Box(corner.x, corner.y, extent.x, extent.y, 5);
  // The same cap 3 px lower shows beneath the real one as the key's front side.
  canvas.Fill(cap.Moved({0, 3}), WallDeep);
  canvas.Fill(cap, Ink::Vertical(corner.y, corner.y + extent.y, Foothold, Wall));
  // The sign is centred on the rounded cap, not on the centre asked for, or it could sit off the
  // middle by a fraction of a pixel.
  const Vector2 middle = corner + extent / 2.0f;
  if (key.Words == "<" || key.Words == ">") {
    DrawIcon(canvas, key.Words == "<" ? icons::Left : icons::Right, middle, size * 0.8f, Night);
  } else {
    canvas.Fill(Text(key.Words, middle, {HeadingFace, size * 0.82f, Align::Centre}), Night);
  }
}

}  // namespace

// The cut must not be larger than either side, or the outline would cross itself.
Shape Tag(Vector2 corner, Vector2 size, float cut) {
  return Polygon({{cut, 0},
                  {size.x, 0},
                  {size.x, size.y - cut},
                  {size.x - cut, size.y},
                  {0, size.y},
                  {0, cut}})
      .Moved(corner);
}

void Panel(Canvas& canvas, const Shape& shape) {
  const auto [low, high] = shape.Bounds();
  canvas.Fill(shape, Ink::Vertical(low.y, high.y, Mix(Night, Lake, 0.5f), Night));
  // With the clip on, strokes show only their inner half. The rim of 7 px and the dark line of 4
  // px over it leave 2 px of dark at the edge and 1.5 px of rim within.
  const auto inside = canvas.Inside(shape);
  canvas.Soft(14, [&](Canvas& glow) { glow.Stroke(shape, Water.Faded(0.3f), 12); });
  canvas.Stroke(shape, Ink::Vertical(low.y, high.y, Wall, WallDeep), 7, LineEnd::Flat);
  canvas.Stroke(shape, Night, 4, LineEnd::Flat);
}

void Console(Canvas& canvas) {
  Panel(canvas, Tag({0, 0}, canvas.Size(), 24));
  const auto atStrip = canvas.At({canvas.Centre().x, 28});
  // Fifteen slots, 9 px apart, fill the strip from 65 px left of the middle to 65 px right of it.
  for (int slot = -7; slot <= 7; ++slot) Recess(canvas, Box(slot * 9 - 2, -6, 4, 12, 2));
  for (const float side : {-1.0f, 1.0f}) {
    // The bolts sit 36 px from the canvas's sides. The lines run from 98 px off the middle to 16
    // px short of the bolts, so the canvas has to be wider than 300 px.
    const float end = canvas.Centre().x - 36;
    Bolt(canvas, {side * end, 0}, 4);
    canvas.Stroke(Line({{side * 98, 0.5f}, {side * (end - 16), 0.5f}}), WallDeep.Faded(0.7f));
    Lens(canvas, {side * 83, 0}, 3, Signal);
  }
}

void Porthole(Canvas& canvas, Vector2 centre, float radius, float rimWidth) {
  const float glass = radius - rimWidth;
  Plate(canvas, Circle(centre, radius));
  canvas.Stroke(Circle(centre, radius - 2.5f),
                Ink::Vertical(centre.y - radius, centre.y + radius, Wall, WallDeep), 1.5f);
  Recess(canvas, Circle(centre, glass));
  // The glass is 2 px smaller than its recess, whose edge stays visible around it. A radius of 28
  // with a rim of 5 gives a recess of 23 and glass of 21; the rim must be well below the radius.
  canvas.Fill(Circle(centre, glass - 2), Ink::Radial(centre, glass, {{0, Lake}, {1, Night}}));
}

void Graduation(Canvas& canvas, Vector2 centre, float inner, float outer, int count, Rgba colour) {
  for (int mark = 0; mark < count; ++mark) {
    // The marks share the full turn evenly, the first at angle 0; a count of 0 draws nothing.
    const Vector2 outward = Direction(TwoPi * mark / count);
    canvas.Stroke(Line({centre + outward * inner, centre + outward * outer}), colour, 2,
                  LineEnd::Flat);
  }
}

ButtonInks ButtonFace(Canvas& canvas, const Shape& shape, Rank rank, bool isLit) {
  struct Look {
    Rgba Top, Bottom, Rim;
    ButtonInks Inks;
  };
  // By rank: at rest, and lit.
  static constexpr Look Looks[][2] = {
      {{Mix(Lake, Water, 0.25f), Mix(Night, Lake, 0.7f), Wall, {White, Signal}},
       {Water, Mix(Lake, SignalDeep, 0.6f), LakeLight, {White, LakeLight}}},
      {{Mix(Signal, White, 0.2f), Mix(Signal, SignalDeep, 0.3f), LakeLight, {Night, Night}},
       {LakeLight, Signal, White, {Night, Night}}},
      {{SteelDark, Night, SteelLight, {WallShade, WallShade}},
       {Steel, SteelDark, SteelShine, {SteelShine, SteelShine}}},
  };
  // The rows follow the order of Rank (Plain, Main, Off) and the columns are unlit, lit. A new
  // rank needs a row at the same place.
  const Look& look = Looks[static_cast<int>(rank)][isLit];
  const auto [low, high] = shape.Bounds();
  canvas.Fill(shape, Ink::Vertical(low.y, high.y, look.Top, look.Bottom));
  const auto inside = canvas.Inside(shape);
  canvas.Stroke(shape, Ink::Vertical(low.y, high.y, look.Rim, look.Rim.Faded(0.45f)), 4,
                LineEnd::Flat);
  return look.Inks;
}

void Button(Canvas& canvas, Rectangle face, const ButtonDesign& design, bool isLit) {
  const Shape outline = Tag(face.Location().ToVector(), face.Size(), ButtonCut);
  const ButtonInks inks = ButtonFace(canvas, outline, design.Standing, isLit);
  const Lettering lettering = Heading(design.LabelSize, Align::Left);
  const float symbol = design.LabelSize * 1.15f;
  // Without a label the gap goes too, so that the symbol alone stands in the middle.
  const float gap = design.Label.empty() ? 0 : design.LabelSize * 0.45f;
  const Vector2 centre = face.Location().ToVector() + face.Size() / 2.0f;
  // Symbol, gap and label are centred as one. With a label size of 20 and a label 68 px wide they
  // take 23 + 9 + 68 = 100 px, so the symbol starts 50 px left of the centre.
  const float left = centre.x - (symbol + gap + TextWidth(design.Label, lettering)) / 2;
  // The symbol is followed without a check: unlike the label it may not be left out.
  DrawIcon(canvas, *design.Symbol, {left + symbol / 2, centre.y}, symbol, inks.Symbol);
  canvas.Fill(Text(design.Label, {left + symbol + gap, centre.y}, lettering), inks.Label);
}

void AddRaised(Bakery& bakery, const Picture& normal, const Picture& pressed, int rise,
               const std::function<Shape(Vector2 size)>& outline,
               const std::function<void(Canvas&, Vector2 size, bool isLit)>& face) {
  // Both pictures take the face's size from the normal one. A picture of 204 by 64 with a rise of
  // 4 has a face of 200 by 60, and the shadow, moved by 4 each way, ends at the picture's far
  // corner.
  const Vector2 size = normal.Bounds().Size() - Vector2(rise);
  // Capturing by value copies the two functions out of their references, so the painters do not
  // depend on the caller's temporaries.
  bakery.Paint(normal, [=](Canvas& canvas) {
    canvas.Fill(outline(size).Moved(Vector2(rise)), Black.Faded(0.6f));
    face(canvas, size, false);
  });
  bakery.Paint(pressed, [=](Canvas& canvas) { face(canvas, size, true); });
}

// The painters copy the design, but its label is a view and its symbol a pointer, so what these
// refer to must outlive them.
void AddButton(Bakery& bakery, const Picture& normal, const Picture& pressed, ButtonDesign design) {
  AddRaised(
      bakery, normal, pressed, 4,
      [](Vector2 size) {
        return Tag({0, 0}, size, ButtonCut);
      },
      [design](Canvas& canvas, Vector2 size, bool isLit) {
        Button(canvas, {0, 0, Truncate(size.x), Truncate(size.y)}, design, isLit);
      });
}

Painter Banner(std::string_view title) {
  return [title](Canvas& canvas) {
    const auto centred = canvas.At(canvas.Centre());
    const Lettering lettering = Heading(36);
    const float half = TextWidth(title, lettering) / 2 + 38;
    // A bar with slanted ends, its top 18 px further right than its foot. Left and right may come
    // in either order, as they do for side -1 below.
    const auto slab = [](float left, float right) {
      return Polygon({{left + 9, -34}, {right + 9, -34}, {right - 9, 34}, {left - 9, 34}});
    };
    Glow(canvas, slab(-half, half).Moved({0, 3}), Lake.Faded(0.35f), 4);
    canvas.Fill(slab(-half, half), Ink::Vertical(-34, 34, Lake, Night));
    for (const float side : {-1.0f, 1.0f}) {
      // The bright bar starts 1 px inside the slab's end, so that no gap opens along the slant.
      canvas.Fill(slab(side * (half - 1), side * (half + 8)), Signal);
      canvas.Fill(slab(side * (half + 14), side * (half + 20)), Lake);
    }
    canvas.Fill(Text(title, {0, 0}, lettering), Foothold);
  };
}

Painter Label(std::string_view text, float size) {
  return [=](Canvas& canvas) {
    const Shape letters = Text(text, canvas.Centre(), Kicker(size));
    // The dark halo goes under the letters to set them off from whatever lies behind.
    Glow(canvas, letters, Night.Faded(0.6f), 4);
    canvas.Fill(letters, WallLight);
  };
}

void Caption(Canvas& canvas, std::string_view text, Vector2 centre, float size) {
  const std::vector<Phrase> phrases = Phrases(text, size);
  float left = centre.x;
  // Taking off half of each width puts the whole line's middle on the centre. Widths of 60, 40 and
  // 100 start the line at -100 and put the phrases' middles at -70, -20 and 50.
  for (const Phrase& phrase : phrases) left -= phrase.Width / 2;
  for (const Phrase& phrase : phrases) {
    const Vector2 middle(left + phrase.Width / 2, centre.y);
    if (phrase.IsKey) {
      Key(canvas, phrase, middle, size);
    } else {
      canvas.Fill(Text(phrase.Words, middle, Prose(size)), WallLight);
    }
    left += phrase.Width;
  }
}

void StarSocket(Canvas& canvas, Vector2 centre) {
  const Shape star = StarAround(centre);
  // The fill comes second and covers the inner half of the stroke. GoldStar does the same with a
  // stroke half a pixel wider, so a gold star at the same centre hides its socket.
  canvas.Stroke(star, Ink::Vertical(centre.y - StarRadius, centre.y + StarRadius, Lake, WallDeep),
                4);
  canvas.Fill(star, Ink::Vertical(centre.y - StarRadius, centre.y + StarRadius, Outline, Night));
}

void GoldStar(Canvas& canvas, Vector2 centre) {
  const Shape star = StarAround(centre);
  canvas.Stroke(
      star, Ink::Vertical(centre.y - StarRadius, centre.y + StarRadius, GoldLight, GoldDeep), 4.5f);
  canvas.Fill(star, Gold);

  // Each edge is the foot of a facet that rises to the middle.
  const Vector2 middle = centre + Vector2(0, 3);
  const auto& corners = star.Steps();
  for (int edge = 0; edge < 10; ++edge) {
    // The outline has ten corners, points and notches in turn; the remainder joins the last one
    // back to the first.
    const Vector2 from = corners[edge].To;
    const Vector2 to = corners[(edge + 1) % 10].To;
    // The edge's direction against a fixed one gives -1 to 1. The sign picks light or dark gold
    // and the amount its strength, so an edge square to that direction gets no tint and one along
    // it gets 80%.
    const float light = glm::dot(glm::normalize(to - from), Direction(-0.5f));
    canvas.Fill(Polygon({from, to, middle}),
                (light > 0 ? GoldLight : GoldDeep).Faded(0.8f * std::abs(light)));
  }
}

void Sprite(Canvas& canvas, const Canvas& sheet, Rectangle source, Vector2 centre, float scale) {
  // Cut out first, or scaling would draw its neighbours in.
  Canvas cut(source.Width, source.Height);
  // Shifting the sheet back by the source's corner brings that corner to the cut's origin: a
  // source at (64, 32) is drawn from a sheet placed at (-64, -32).
  cut.Draw(sheet, -source.Location().ToVector());
  const auto placed = canvas.At(centre, 0, Vector2(scale));
  // Drawn from minus its own centre, the cut is scaled about its middle and not about its corner.
  canvas.Draw(cut, -cut.Centre());
}

}  // namespace tarn::bake
