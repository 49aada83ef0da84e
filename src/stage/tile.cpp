/*
 * Builds the cells of a level together with the bodies that ragdolls hit. A plain tile may carry
 * boxes that reach into neighbouring cells, while a slope takes both a physics outline and a
 * staircase of rectangles from one table. Tiles hold their bodies as plain pointers, so
 * ReleasePhysics has to be given the world that made them. The grid stores its tiles row by row
 * and checks each lookup.
 */
#include "stage/tile.h"

#include <stdexcept>
#include <utility>

#include "shell/art/tile_art.h"

namespace tarn {
namespace {

constexpr float BodyDensity = 0.1f;

using StepList = FixedList<Rectangle, 8>;

// Eight steps across the cell, each `drop` px lower than the one to its left.
constexpr StepList Staircase(int firstTop, int drop) {
  // Staircase(48, -6) gives tops of 48, 42 and so on to 6, so a negative drop climbs to the right.
  StepList steps;
  for (int i = 0; i < 8; ++i) steps.Add({8 * i, firstTop + drop * i, 8, 16});
  return steps;
}

// The steep ceilings end in two flat pieces, so that they stay inside the top of their cell.
constexpr StepList SteepDropSteps{{8, 0, 56, 6},   {16, 0, 8, 12},  {24, 2, 8, 16}, {32, 8, 8, 16},
                                  {40, 14, 8, 16}, {48, 20, 8, 16}, {56, 26, 8, 16}};
constexpr StepList SteepRiseSteps{{0, 26, 8, 16}, {8, 20, 8, 16}, {16, 14, 8, 16}, {24, 8, 8, 16},
                                  {32, 2, 8, 16}, {0, 0, 56, 6},  {40, 0, 8, 12}};

// In px from the cell's top left. An outline reaches 24 px into the neighbour at its thick end,
// which leaves no seam for a ragdoll to catch in.
struct SlopeDesign {
  bool IsCeiling;
  FixedList<Point, 5> Outline;
  // A floor follows its slope with the tops of the steps, a ceiling with their bottoms:
  // Staircase(8, 3) has bottoms from 24 to 45, along an edge that runs from 24 to 48.
  StepList Steps;
};

// From TileKind::Slope6 on.
constexpr SlopeDesign SlopeDesigns[] = {
    {false, {{0, 48}, {64, 0}, {88, 0}, {88, 48}}, Staircase(48, -6)},
    {false, {{-24, 0}, {0, 0}, {64, 48}, {-24, 48}}, Staircase(6, 6)},
    {true, {{0, 0}, {88, 0}, {88, 48}, {64, 48}}, SteepDropSteps},
    {true, {{-24, 0}, {64, 0}, {0, 48}, {-24, 48}}, SteepRiseSteps},
    {false, {{0, 48}, {64, 24}, {88, 24}, {88, 76}, {0, 76}}, Staircase(48, -3)},
    {false, {{0, 24}, {64, 0}, {88, 0}, {88, 48}, {0, 48}}, Staircase(24, -3)},
    {false, {{-24, 24}, {0, 24}, {64, 48}, {64, 76}, {-24, 76}}, Staircase(27, 3)},
    {false, {{-24, 0}, {0, 0}, {64, 24}, {64, 48}, {-24, 48}}, Staircase(3, 3)},
    {true, {{-24, 0}, {64, 0}, {64, 24}, {0, 48}, {-24, 48}}, Staircase(29, -3)},
    {true, {{-24, -28}, {64, -28}, {64, 0}, {0, 24}, {-24, 24}}, Staircase(5, -3)},
    {true, {{0, 0}, {88, 0}, {88, 48}, {64, 48}, {0, 24}}, Staircase(8, 3)},
    {true, {{0, -28}, {88, -28}, {88, 24}, {64, 24}, {0, 0}}, Staircase(-16, 3)},
};

// The density, category and mask set here replace the caller's. Shape, position and friction pass
// through, which is how CreateSlipperyBox keeps its zero friction.
physics::Body& CreateSolid(physics::World& world, physics::BodyDef def) {
  def.Density = BodyDensity;
  def.Category = CollisionCategory::LevelSolid;
  def.CollidesWith = CollisionCategory::RagdollPart;
  return world.CreateBody(def);
}

physics::BodyDef BoxOver(Rectangle area) {
  return {.Shape = physics::Box{ToSimulation(area.Size())},
          .Position = ToSimulation(area.Center().ToVector())};
}

}  // namespace

physics::Body& CreateSolidBox(physics::World& world, Rectangle area) {
  return CreateSolid(world, BoxOver(area));
}

physics::Body& CreateSlipperyBox(physics::World& world, Rectangle area) {
  physics::BodyDef def = BoxOver(area);
  def.Friction = 0;
  return CreateSolid(world, def);
}

Tile::Tile(TileKind kind, Rectangle source)
    : Kind(kind), Source(source), IsBlankCell(source.Location() == TileArt::BlankCell.Location()) {}

Tile Tile::CreateWithBody(TileKind kind, Rectangle source, physics::World& world, Rectangle bounds,
                          TileBodyShape shape) {
  // Counts in whole tiles from the corner of bounds: with bounds.X at 640, cover(-1, 2, 1) spans x
  // from 576 to 704.
  const auto cover = [&](int firstColumn, int columns, int rows) {
    return &CreateSolidBox(
        world, {bounds.X + firstColumn * Width, bounds.Y, columns * Width, rows * Height});
  };
  Tile tile(kind, source);
  tile.Bounds = bounds;
  switch (shape) {
    case TileBodyShape::None: break;
    case TileBodyShape::Right: tile.Body = cover(0, 2, 1); break;
    case TileBodyShape::Below: tile.Body = cover(0, 1, 2); break;
    case TileBodyShape::Left: tile.Body = cover(-1, 2, 1); break;
    case TileBodyShape::Single: tile.Body = cover(0, 1, 1); break;
    case TileBodyShape::RightAndBelow:
      // The two boxes overlap in the tile's own cell and form an L.
      tile.Body = cover(0, 2, 1);
      tile.SecondBody = cover(0, 1, 2);
      break;
  }
  return tile;
}

Tile Tile::CreateSlope(TileKind kind, Rectangle source, Rectangle bounds, physics::World& world) {
  Tile tile(kind, source);
  tile.Bounds = bounds;
  tile.IsSlope = true;
  tile.IsBlankCell = false;
  // Inside the class the field IsSlope hides the function, hence the qualified name. A kind below
  // Slope6 would give a negative index, so it leaves here without body or steps.
  if (!tarn::IsSlope(kind)) return tile;

  // The table must keep the order of TileKind: Slope8 is 8 - 6 = 2, the third entry.
  const auto& design = SlopeDesigns[static_cast<int>(kind) - static_cast<int>(TileKind::Slope6)];
  tile.IsCeiling = design.IsCeiling;
  physics::Polygon outline;
  for (Point corner : design.Outline) {
    outline.Points.push_back(ToSimulation(Vector2(bounds.X + corner.X, bounds.Y + corner.Y)));
  }
  // The corners are already positions in the level, so the body is given none of its own.
  tile.Body = &CreateSolid(world, {.Shape = std::move(outline)});
  for (const Rectangle& step : design.Steps) {
    tile.StepRectangles.Add(step.Moved(bounds.X, bounds.Y));
  }
  return tile;
}

void Tile::ReleasePhysics(physics::World& world) {
  for (physics::Body** body : {&Body, &SecondBody}) {
    // Clearing the pointer as its body goes lets a second call do nothing.
    if (*body != nullptr) world.Remove(*std::exchange(*body, nullptr));
  }
}

TileGrid::TileGrid(int columns, int rows)
    : columns_(columns), rows_(rows), tiles_(static_cast<std::size_t>(columns) * rows) {}

bool TileGrid::Contains(int column, int row) const {
  return column >= 0 && column < columns_ && row >= 0 && row < rows_;
}

Tile& TileGrid::At(int column, int row) {
  return const_cast<Tile&>(std::as_const(*this).At(column, row));
}

const Tile& TileGrid::At(int column, int row) const {
  if (!Contains(column, row)) throw std::out_of_range("no such cell in the grid");
  // With 10 columns, column 3 of row 2 is at index 23.
  return tiles_[static_cast<std::size_t>(row) * columns_ + column];
}

}  // namespace tarn
