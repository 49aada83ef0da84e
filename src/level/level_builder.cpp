/*
 * Parses both texts of a level and walks them cell by cell, letting the legend entry of each
 * character make the tile. The Site handed to each entry carries the stage, the lists and the
 * start, so one walk yields tiles and entities alike. Any fault in the texts ends the build with
 * an exception.
 */
#include "level/level_builder.h"

#include <iomanip>
#include <sstream>

#include "level/legend.h"

namespace tarn {
namespace {

// Fixed, so that a wall looks the same at every attempt.
constexpr std::uint64_t VariantSeed = 354668;

// By its code unless it is sure to show.
std::string NameOf(char32_t character) {
  std::ostringstream name;
  // The no-break space, U+00A0, is left out as it would print as a blank. So é gives 'é' U+00E9,
  // while A gives only U+0041.
  if (character > 0xA0 && character <= 0xFF) name << '\'' << ToUtf8(character) << "' ";
  name << "U+" << std::hex << std::uppercase << std::setfill('0') << std::setw(4)
       << static_cast<std::uint32_t>(character);
  return name.str();
}

std::string SizeOf(const LevelText& text) {
  return std::to_string(text.Columns()) + " x " + std::to_string(text.Rows());
}

void Fill(TileGrid& grid, const LevelText& text, Site site) {
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int column = 0; column < grid.Columns(); ++column) {
      const char32_t character = text.At(column, row);
      const LegendEntry* entry = FindInLegend(character);
      if (entry == nullptr) {
        throw text.ErrorAt(column, row, "unknown character " + NameOf(character));
      }
      site.Bounds = Stage::GetTileBounds(column, row);
      grid.At(column, row) = entry->CreateTile(site);
    }
  }
}

}  // namespace

Vector2 BuildLevel(const LevelFiles& files, Stage& stage, TileGrid& layerGrid,
                   LevelEntities& entities, Zones& zones) {
  const LevelText grid(files.Grid);
  const LevelText layer(files.Layer);
  // The layer may be larger, since only the grid's cells are read from it: of 42 columns over a
  // grid of 40, the last two are ignored.
  if (layer.Columns() < grid.Columns() || layer.Rows() < grid.Rows()) {
    throw layer.Error("the layer has " + SizeOf(layer) + " cells and the grid " + SizeOf(grid));
  }
  // Both grids need their size before Fill, which takes its loop bounds from them.
  stage.Grid = TileGrid(grid.Columns(), grid.Rows());
  layerGrid = stage.Grid;

  std::optional<Vector2> start;
  Random variantRandom(VariantSeed);
  const Site site{stage, entities, zones, start, variantRandom};
  Fill(stage.Grid, grid, site);
  Fill(layerGrid, layer, site);
  if (!start) throw grid.Error("there is no start, S");
  return *start;
}

}  // namespace tarn
