// The bitmap fonts: a sheet of white glyphs and its metrics (see kit/graphics/sprite_font.h).
#include <fstream>

#include "bake/paint/lettering.h"
#include "bake/paint/palette.h"
#include "bake/screen/screen_art.h"
#include "shell/art/world_assets.h"

namespace tarn::bake {
namespace {

struct FontDesign {
  Lettering Style;
  int LineHeight;  // px
  bool IsMonospaced = false;
};

constexpr int Columns = 16;
constexpr int Rows = 6;

// The whole pixels that a shape touches, and a clear one all round for linear filtering.
Rectangle CellAround(const Shape& shape) {
  const auto [low, high] = shape.Bounds();
  const Point corner{FloorToInt(low.x), FloorToInt(low.y)};
  return Rectangle{corner.X, corner.Y, CeilToInt(high.x) - corner.X, CeilToInt(high.y) - corner.Y}
      .Inflated(1, 1);
}

// Digits all take the width of a zero, so that a running number stands still.
int AdvanceOf(char character, const FontDesign& design) {
  if (character >= '0' && character <= '9') character = '0';
  return RoundToInt(TextWidth({&character, 1}, design.Style) + design.Style.Tracking);
}

void BakeFont(const FontDesign& design, const std::string& stem) {
  const int pitch = design.LineHeight * 3 / 2;
  Canvas sheet(Columns * pitch, Rows * pitch);
  std::ofstream metrics;
  metrics.exceptions(std::ios::failbit | std::ios::badbit);
  metrics.open(stem + ".font");
  metrics << design.LineHeight << '\n';
  for (char character = ' '; character <= '~'; ++character) {
    const int advance = AdvanceOf(character, design);
    const Shape glyph =
        Text({&character, 1}, Vector2(advance, design.LineHeight) / 2.0f, design.Style);
    const Rectangle cell = CellAround(glyph);
    const Point place{(character - ' ') % Columns * pitch, (character - ' ') / Columns * pitch};
    sheet.Fill(glyph.Moved(place.ToVector() - cell.Location().ToVector()), palette::White);

    // The monospaced face keeps its stops and colons at the left, which looks odd in a clock.
    const int left = design.IsMonospaced ? (advance - cell.Width) / 2 : cell.X;
    metrics << int{character} << ' ' << place.X << ' ' << place.Y << ' ' << cell.Width << ' '
            << cell.Height << ' ' << left << ' ' << cell.Y << ' ' << advance << '\n';
  }
  metrics.close();
  sheet.Save(stem + ".png");
}

}  // namespace

void AddFonts(Bakery& bakery) {
  const auto add = [&](const SharedFont& font, FontDesign design) {
    bakery.Add(font.Name, [design](const std::string& stem) { BakeFont(design, stem); });
  };
  add(WorldAssets::IntroFont, {{LabelFace, 28, Align::Centre, 1}, 30});
  add(WorldAssets::HudFont, {{InstrumentFace, 23, Align::Centre, 2}, 26, true});
  add(WorldAssets::MenuFont, {{LabelFace, 23, Align::Centre, 0.5f}, 24});
  add(WorldAssets::ResultFont, {{HeadingFace, 44, Align::Centre, 1}, 44});
}

}  // namespace tarn::bake
