// What a player sees of the dangers round the runner: the clear part of the view, the shapes that
// kill, and those near the runner that the view does not wholly show. docs/levels.md says why.
#pragma once

#include <functional>
#include <string_view>
#include <variant>
#include <vector>

#include "shell/geometry/hit_circle.h"
#include "stage/tile.h"

namespace tarn {

class Level;

// In level px, with fractions. Right and Bottom lie outside.
struct Area {
  static constexpr Area Of(const Rectangle& rectangle) {
    return {static_cast<float>(rectangle.Left()), static_cast<float>(rectangle.Top()),
            static_cast<float>(rectangle.Right()), static_cast<float>(rectangle.Bottom())};
  }

  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  constexpr bool IsEmpty() const { return Left >= Right || Top >= Bottom; }
  constexpr bool Contains(const Rectangle& box) const {
    return box.Left() >= Left && box.Right() <= Right && box.Top() >= Top && box.Bottom() <= Bottom;
  }
};

// The top left of the view, in level px, as the frame is drawn without shake.
Vector2 ViewCorner(const Level& level);

// The part of the view that shows the level and lies above the HUD.
Area ClearView(const Level& level);

enum class KillerKind {
  FloorSpikes,
  HangingSpikes,
  Trap,
  Saw,
  MovingBlock,
  Charger,
  Crawler,
  Patroller,
  Chaser,
  LaserBeam,
  Shot,
};

std::string_view NameOf(KillerKind kind);

struct Segment {
  Vector2 Start{};
  Vector2 End{};
};

// What ends the way of a thing that moves straight on.
enum class WayEnd {
  Never,
  SolidAtMiddle,  // a shot, at a solid cell
  GroundAhead,    // a charger, where its leading edge meets a solid cell, a ledge or a marker
};

// A shape that the kill rules test against the runner, and how it moved in its last update.
struct KillingShape {
  KillerKind Kind;
  std::variant<Area, HitCircle, Segment> Form;
  Vector2 Step{};   // px per update
  Vector2 Pivot{};  // about which it turns
  float Turn = 0;   // radians per update; only round shapes and beams turn
  WayEnd Stop = WayEnd::Never;

  // Where it will be after that many more updates, if it keeps that motion.
  KillingShape Ahead(int updates) const;
  Vector2 Middle() const;
};

// Every shape that can kill the runner now or later: traps count whether armed or not, beams only
// while they shine, shots only in flight.
using ShapeVisit = std::function<void(const KillingShape&)>;
void ForEachKillingShape(const Level& level, const ShapeVisit& visit);

// How far round the runner's box a danger must be seen, and how long ahead.
inline constexpr Point Reach{2 * Tile::Width, 2 * Tile::Height};  // px across, and up or down
inline constexpr int LookAhead = 30;                              // updates

struct HiddenKiller {
  KillerKind Kind;
  Point Cell;  // where it is now
};

// The shapes within reach of the runner, now or on their way, whose part within reach the clear
// view does not wholly show.
std::vector<HiddenKiller> HiddenKillers(const Level& level);

bool IsRunnerInClearView(const Level& level);

}  // namespace tarn
