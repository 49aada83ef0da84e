/*
 * Builds the menu symbols once, as constant pairs of a filled shape and a stroked one, and paints
 * them at the size asked for. The parts that several symbols share come first, because constants
 * in one source file are initialised from top to bottom and the symbols copy from them. A symbol
 * may leave either half empty.
 */
#include "bake/menus/icons.h"

#include <initializer_list>

namespace tarn::bake {
namespace {

Shape Joined(std::initializer_list<Shape> parts) {
  Shape whole;
  for (const Shape& part : parts) whole.Add(part);
  return whole;
}

// The half is kept and joined by its copy with x negated, so a tick from 11 to 15 gains one from
// -11 to -15. A half that should meet its twin must end on x = 0.
Shape WithMirrorImage(const Shape& half) { return Joined({half, half.Scaled({-1, 1})}); }

const Shape Chevron = Line({{-5, -11}, {6, 0}, {-5, 11}});
const Shape Dash = Line({{-11, 0}, {11, 0}});
const Shape Speaker = Polygon({{-15, -5}, {-9, -5}, {0, -13}, {0, 13}, {-9, 5}, {-15, 5}});
const Shape NoteHeads = Joined({Ellipse({-9, 10}, {5.5f, 4.5f}), Ellipse({7, 7}, {5.5f, 4.5f}),
                                Polygon({{-5, -11}, {11, -14}, {11, -8}, {-5, -5}})});
const Shape NoteStems = Line({{-5, 10}, {-5, -11}, {11, -14}, {11, 7}});

}  // namespace

void DrawIcon(Canvas& canvas, const Icon& icon, Vector2 centre, float size, const Ink& ink) {
  // The placing lasts as long as this object, so it needs a name and must outlive both calls
  // below. A size of 48 gives a scale of 1.5.
  const auto placed = canvas.At(centre, 0, Vector2(size / 32));
  canvas.Fill(icon.Solid, ink);
  // Symbols made of lines alone get the heavier stroke of 4 units; beside a solid part it is 3.
  canvas.Stroke(icon.Lines, ink, icon.Solid.Steps().empty() ? 4 : 3);
}

namespace icons {

const Icon Left{.Lines = Chevron.Scaled({-1, 1})};
const Icon Right{.Lines = Chevron};
// The same triangle is filled and stroked, so the line adds 1.5 units all round.
const Icon Play{RegularPolygon({-2, 0}, 13, 3), RegularPolygon({-2, 0}, 13, 3)};
const Icon Tick{.Lines = Line({{-12, 1}, {-4, 9}, {12, -9}})};
const Icon Minus{.Lines = Dash};
const Icon Plus{.Lines = Joined({Dash, Dash.Turned(HalfPi)})};
// The arc leaves a gap of 1.1 radians and ends near (9, -8), inside the arrowhead.
const Icon Retry{Polygon({{14, -15}, {14, -2}, {1, -2}}), Arc({0, 0}, 12, 0.4f, TwoPi - 0.7f)};
const Icon Link{Polygon({{15, -15}, {15, -3}, {3, -15}}),
                Joined({Line({{-3, -10}, {-13, -10}, {-13, 13}, {10, 13}, {10, 3}}),
                        Line({{-2, 2}, {10, -10}})})};
const Icon Help{Circle({0, 13}, 2.6f),
                Arc({0, -7}, 7.5f, Pi, TwoPi + 0.9f).CurveTo({2, 1}, {0, 2}, {0, 6})};
// The arc runs round the bottom and stays open for about 1.4 radians at the top, where the upright
// line stands.
const Icon Power{.Lines = Joined({Arc({0, 1}, 12, -0.85f, Pi + 0.85f), Line({{0, -14}, {0, 0}})})};

const Icon Heart{Shape()
                     .MoveTo({0, 14})
                     .CurveTo({-27, -4}, {-9, -21}, {0, -7})
                     .CurveTo({9, -21}, {27, -4}, {0, 14})
                     .Close()};
const Icon Trophy{
    Joined(
        {Arc({0, -4}, 9, 0, Pi).LineTo({-9, -15}).LineTo({9, -15}).Close(), Box(-8, 11, 16, 4, 1)}),
    Joined({WithMirrorImage(Line({{9, -11}, {15, -11}}).CurveTo({15, -4}, {12, -1}, {7, 0})),
            Line({{0, 4}, {0, 12}})})};
const Icon Frame{
    Joined({Polygon({{-11, 8}, {-4, -4}, {1, 3}, {5, -1}, {11, 8}}), Circle({7, -6}, 2.3f)}),
    Box(-15, -12, 30, 24, 2)};
const Icon Stopwatch{Box(-5, -17, 10, 3.5f, 1),
                     Joined({Circle({0, 2}, 12), Line({{0, -4}, {0, 2}, {5, 5}})})};
// The half outline starts and ends on x = 0, so it closes with its mirror image.
const Icon Hourglass{Joined({Polygon({{-4.5f, -8}, {4.5f, -8}, {0, -3}}),
                             Polygon({{-6, 11.5f}, {6, 11.5f}, {0, 6}})}),
                     Joined({WithMirrorImage(Line({{0, -15}, {10, -15}})
                                                 .CurveTo({10, -4}, {3, -3}, {3, 0})
                                                 .CurveTo({3, 3}, {10, 4}, {10, 15})
                                                 .LineTo({0, 15}))})};
// The shackle's legs end at y = -2, one unit inside the body, which starts at -3.
const Icon Padlock{Joined({Box(-12, -3, 24, 18, 3), Box(-1.7f, 2, 3.4f, 8, 1.7f)}),
                   Line({{-7, -2}}).ArcTo({0, -8}, 7, Pi, TwoPi).LineTo({7, -2})};
const Icon Sliders{Joined({Circle({5, -7}, 5), Circle({-5, 7}, 5)}),
                   Joined({Line({{-14, -7}, {14, -7}}), Line({{-14, 7}, {14, 7}})})};
const Icon Target{Circle({0, 0}, 3.5f),
                  Joined({Circle({0, 0}, 11), WithMirrorImage(Line({{11, 0}, {15, 0}})),
                          WithMirrorImage(Line({{11, 0}, {15, 0}})).Turned(HalfPi)})};

const Icon Music{NoteHeads, NoteStems};
const Icon MusicOff{NoteHeads, Joined({NoteStems, Line({{-15, -14}, {16, 15}})})};
const Icon Sound{Speaker, Joined({Arc({0, 0}, 8, -0.7f, 0.7f), Arc({0, 0}, 14.5f, -0.8f, 0.8f)})};
const Icon SoundOff{Speaker, Joined({Line({{6, -5}, {16, 5}}), Line({{6, 5}, {16, -5}})})};
const Icon Pad{Joined({Box(-17, -10, 34, 21, 10), Box(-12, -1, 10, 3), Box(-8.5f, -4.5f, 3, 3.5f),
                       Box(-8.5f, 2, 3, 3.5f), Circle({6, 3}, 2.2f), Circle({10.5f, -2}, 2.2f)})};
// The lid's corners fall on the hexagon's: 14 units at 30 degrees gives about (12, 7).
const Icon Crate{Polygon({{0, -14}, {12, -7}, {0, 0}, {-12, -7}}),
                 Joined({RegularPolygon({0, 0}, 14, 6, HalfPi), Line({{0, 0}, {0, 14}})})};

}  // namespace icons
}  // namespace tarn::bake
