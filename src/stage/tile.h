// One cell of a level, and the grid of them.
#pragma once

#include <vector>

#include "kit/core/fixed_list.h"
#include "stage/bodies.h"

namespace tarn {

enum class TileKind {
  Open = 0,
  Solid = 1,
  OneWay = 2,  // landed on from above only
  Marker = 5,  // open, and holds a TurnMarker
  Slope6,      // floor, steep, rising to the right
  Slope7,      // floor, steep, falling to the right
  Slope8,      // ceiling, steep, dropping to the right
  Slope9,      // ceiling, steep, rising to the right
  Slope10,     // floor, gentle, lower half of a rise
  Slope11,     // floor, gentle, upper half of a rise
  Slope12,     // floor, gentle, lower half of a fall
  Slope13,     // floor, gentle, upper half of a fall
  Slope14,     // ceiling, gentle, lower half of a rise
  Slope15,     // ceiling, gentle, upper half of a rise
  Slope16,     // ceiling, gentle, lower half of a drop
  Slope17,     // ceiling, gentle, upper half of a drop
};

constexpr bool IsSlope(TileKind kind) { return kind >= TileKind::Slope6; }

// The cells that a tile's static bodies cover, besides its own.
enum class TileBodyShape { None, Right, Below, RightAndBelow, Left, Single };

// A static body over an area given in px. It stops ragdolls and rays; the living player is
// stopped by tile kinds instead.
physics::Body& CreateSolidBox(physics::World& world, Rectangle area);
physics::Body& CreateSlipperyBox(physics::World& world, Rectangle area);  // without friction

struct Tile {
  static constexpr int Width = 64;
  static constexpr int Height = 48;
  static constexpr Vector2 PixelSize{Width, Height};

  Tile() = default;
  Tile(TileKind kind, Rectangle source);
  static Tile CreateWithBody(TileKind kind, Rectangle source, physics::World& world,
                             Rectangle bounds, TileBodyShape shape);
  static Tile CreateSlope(TileKind kind, Rectangle source, Rectangle bounds, physics::World& world);

  void ReleasePhysics(physics::World& world);

  TileKind Kind = TileKind::Open;
  Rectangle Source;                        // on the sheet of the grid that holds the tile
  Rectangle Bounds;                        // in the level; empty for a plain tile
  FixedList<Rectangle, 8> StepRectangles;  // a slope as a staircase
  physics::Body* Body = nullptr;
  physics::Body* SecondBody = nullptr;
  bool IsSlope = false;
  bool IsCeiling = false;
  bool IsBlankCell = false;
};

class TileGrid {
 public:
  TileGrid() = default;
  TileGrid(int columns, int rows);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  bool Contains(int column, int row) const;

  // Throw std::out_of_range outside the grid.
  Tile& At(int column, int row);
  const Tile& At(int column, int row) const;

 private:
  int columns_ = 0;
  int rows_ = 0;
  std::vector<Tile> tiles_;
};

}  // namespace tarn
