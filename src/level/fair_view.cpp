/*
 * Finds what could kill the runner from a spot that the player cannot see, now or within the next
 * LookAhead updates. HiddenKillers first cuts the unseen room round the runner into rectangles,
 * then has ForEachKillingShape turn the level's entities into plain shapes, and moves each shape
 * ahead one update at a time until it overlaps that room or its way ends. The level is only read:
 * everything follows from the positions and last motions that its entities hold at the time of the
 * call.
 */
#include "level/fair_view.h"

#include <algorithm>
#include <array>

#include "level/level.h"
#include "level/staging.h"
#include "shell/main_game.h"
#include "stage/placement.h"

namespace tarn {
namespace {

constexpr Rectangle Screen = MainGame::ScreenBounds;

// A positive angle turns from +x towards +y, which is clockwise on screen as y grows downwards: a
// quarter turn takes the arm (10, 0) to (0, 10).
Vector2 Turned(Vector2 point, Vector2 pivot, float radians) {
  if (radians == 0) return point;
  const Vector2 arm = point - pivot;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return pivot + Vector2(arm.x * cos - arm.y * sin, arm.x * sin + arm.y * cos);
}

// Each shares some of its area with the area, and not only an edge.
bool Overlaps(const Area& shape, const Area& area) {
  return shape.Left < area.Right && area.Left < shape.Right && shape.Top < area.Bottom &&
         area.Top < shape.Bottom;
}

// Measures from the centre to the nearest point of the area, which is the centre itself when it
// lies inside. A circle of radius 5 whose centre is 3 px left of and 4 px above a corner gives 9 +
// 16 = 25, not less than 25, so it only touches.
bool Overlaps(const HitCircle& circle, const Area& area) {
  const float dx = circle.Center.x - Clamp(circle.Center.x, area.Left, area.Right);
  const float dy = circle.Center.y - Clamp(circle.Center.y, area.Top, area.Bottom);
  return dx * dx + dy * dy < circle.Radius * circle.Radius;
}

// Cuts the segment down to the area's outline; what is left must pass inside it.
bool Overlaps(const Segment& segment, const Area& area) {
  // The part still inside runs from first to last, as shares of the way. Each clip handles one
  // edge: how far the whole way goes towards the outside of it, and how much room the start has
  // before it. From x = 0 to 100 against an area from 20 to 60, the left edge gives -20 / -100, so
  // first is 0.2, and the right edge 60 / 100, so last is 0.6.
  const Vector2 way = segment.End - segment.Start;
  float first = 0;
  float last = 1;
  const auto clip = [&](float towardOutside, float roomInside) {
    // A segment parallel to the edge never crosses it, so its start decides for all of it, and
    // nothing is divided by zero.
    if (towardOutside == 0) return roomInside >= 0;
    const float at = roomInside / towardOutside;
    if (towardOutside > 0) {
      last = std::min(last, at);
    } else {
      first = std::max(first, at);
    }
    return first <= last;
  };
  if (!clip(-way.x, segment.Start.x - area.Left) || !clip(way.x, area.Right - segment.Start.x) ||
      !clip(-way.y, segment.Start.y - area.Top) || !clip(way.y, area.Bottom - segment.Start.y)) {
    return false;
  }
  // A segment that runs along an edge or grazes a corner survives the clipping without entering
  // the area. As the area is convex, the middle of what is left lies strictly inside exactly when
  // some of the segment does.
  const Vector2 middle = segment.Start + way * ((first + last) / 2);
  return area.Left < middle.x && middle.x < area.Right && area.Top < middle.y &&
         middle.y < area.Bottom;
}

// The parts of the reach that lie beyond each edge of the clear view; some may be empty.
std::array<Area, 4> UnseenParts(const Area& reach, const Area& clear) {
  // The side parts take the full height of the reach, and the upper and lower ones only the width
  // between them, so no two overlap. If the reach lies wholly to one side of the clear view, left
  // passes right and those two come out empty.
  const float left = std::max(reach.Left, clear.Left);
  const float right = std::min(reach.Right, clear.Right);
  return {{
      {reach.Left, reach.Top, std::min(reach.Right, clear.Left), reach.Bottom},
      {std::max(reach.Left, clear.Right), reach.Top, reach.Right, reach.Bottom},
      {left, reach.Top, right, std::min(reach.Bottom, clear.Top)},
      {left, std::max(reach.Top, clear.Bottom), right, reach.Bottom},
  }};
}

// Areas that do not meet give one whose edges are crossed over, which IsEmpty reports.
Area Common(const Area& a, const Area& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}

// What lies within reach and out of the clear view, without solid cells: the runner never enters
// them, so what is buried in the ground, such as the lower half of a sunken saw, need not be seen.
std::vector<Area> UnseenRoom(const Level& level, const Area& reach) {
  std::vector<Area> room;
  for (const Area& part : UnseenParts(reach, ClearView(level))) {
    if (part.IsEmpty()) continue;
    // Rounded outwards, so that no cell under a fractional edge is missed: 10.4 to 12.2 becomes 10
    // to 13. Common then trims each cell back to the exact part.
    const Rectangle pixels{FloorToInt(part.Left), FloorToInt(part.Top),
                           CeilToInt(part.Right) - FloorToInt(part.Left),
                           CeilToInt(part.Bottom) - FloorToInt(part.Top)};
    ForEachCellUnder(pixels, [&](int column, int row) {
      if (level.GetTileKind(column, row) == TileKind::Solid) return;
      const Area inCell = Common(part, Area::Of(Level::GetTileBounds(column, row)));
      if (!inCell.IsEmpty()) room.push_back(inCell);
    });
  }
  return room;
}

// A shape at its place, kind by kind. Each list holds one kind, or a family of kinds that share
// their base.

void ShapesOf(const DeadlyStrip& strip, const ShapeVisit& visit) {
  visit({KillerKind::FloorSpikes, Area::Of(strip.BoundingRectangle())});
}

void ShapesOf(const DeadlyBlock& block, const ShapeVisit& visit) {
  visit({KillerKind::HangingSpikes, Area::Of(block.BoundingRectangle())});
}

void ShapesOf(const TimedTrap& trap, const ShapeVisit& visit) {
  visit({KillerKind::Trap, Area::Of(trap.BoundingRectangle())});
}

// Passed on without motion, so Ahead leaves it where it is.
void ShapesOf(const SpinningHazard& saw, const ShapeVisit& visit) {
  visit({KillerKind::Saw, saw.GetHitCircle()});
}

void ShapesOf(const RollingHazard& saw, const ShapeVisit& visit) {
  visit({KillerKind::Saw, saw.GetHitCircle(), saw.Velocity});
}

// The blade circles its pivot: it keeps the turn of its last update.
void ShapesOf(const OrbitHazard& saw, const ShapeVisit& visit) {
  // The cross product over the dot product gives the signed angle between the two arms: from (10,
  // 0) to (0, 10) it is atan2(100, 0), a quarter turn, with the sign that Turned expects.
  const Vector2 before = saw.PreviousCenter() - saw.Anchor();
  const Vector2 now = saw.Center() - saw.Anchor();
  const float turn = std::atan2(before.x * now.y - before.y * now.x, glm::dot(before, now));
  visit({KillerKind::Saw, saw.GetHitCircle(), {}, saw.Anchor(), turn});
}

// Only the saw in front kills.
void ShapesOf(const MovingBlock& block, const ShapeVisit& visit) {
  visit({KillerKind::MovingBlock, block.GetHitCircle(), block.Velocity});
}

void ShapesOf(const ChargerEnemy& charger, const ShapeVisit& visit) {
  visit({.Kind = KillerKind::Charger,
         .Form = Area::Of(charger.ContactRectangle()),
         .Step = charger.Velocity(),
         .Stop = WayEnd::GroundAhead});
}

void ShapesOf(const WallCrawler& crawler, const ShapeVisit& visit) {
  if (crawler.IsActive) {
    visit({KillerKind::Crawler, Area::Of(crawler.BoundingRectangle()), crawler.Velocity()});
  }
}

void ShapesOf(const SpinningPatroller& patroller, const ShapeVisit& visit) {
  if (patroller.IsActive) {
    visit({KillerKind::Patroller, Area::Of(patroller.BoundingRectangle()), patroller.Velocity()});
  }
}

void ShapesOf(const HomingChaser& chaser, const ShapeVisit& visit) {
  visit({KillerKind::Chaser, chaser.ContactCircle(), chaser.Velocity()});
}

// Each beam as far as it reaches now: a spinning one keeps its length as it turns.
void ShapesOf(const LaserEmitter& laser, const ShapeVisit& visit) {
  for (const LaserEmitter::Beam& beam : laser.LitBeams()) {
    // The beam starts at its pivot, so the spin swings only its far end, while the patrol step
    // shifts both ends.
    visit({KillerKind::LaserBeam, Segment{laser.Position(), beam.End}, laser.PatrolStep(),
           laser.Position(), laser.SpinStep()});
  }
}

void ShotsOf(const Gun& gun, const ShapeVisit& visit) {
  for (const Projectile& shot : gun.Projectiles()) {
    // An inactive shot stays in the gun's list but yields no shape.
    if (!shot.IsActive) continue;
    visit({.Kind = KillerKind::Shot,
           .Form = Area::Of(shot.Bounds()),
           .Step = shot.Velocity,
           .Stop = WayEnd::SolidAtMiddle});
  }
}

void ShapesOf(const ShooterEnemy& shooter, const ShapeVisit& visit) {
  ShotsOf(shooter.GetGun(), visit);
}
void ShapesOf(const AimingShooter& shooter, const ShapeVisit& visit) {
  ShotsOf(shooter.GetGun(), visit);
}

// Asks about the shape where it stands, so the caller passes one already moved ahead.
bool HasStopped(const Level& level, const KillingShape& shape) {
  switch (shape.Stop) {
    case WayEnd::Never: return false;
    case WayEnd::SolidAtMiddle: return TileKindAt(level, shape.Middle()) == TileKind::Solid;
    case WayEnd::GroundAhead: {
      // GroundAhead must come with an Area, as it does for chargers; std::get would throw on
      // another form.
      const auto& area = std::get<Area>(shape.Form);
      // Bottom lies outside the box, so a charger moving down with Bottom at 96 is tested on pixel
      // row 95. The test is one pixel high and spans the width of the box.
      const int edge = Truncate(shape.Step.y > 0 ? area.Bottom - 1 : area.Top);
      const int left = Truncate(area.Left);
      bool isStopped = false;
      ForEachCellUnder({left, edge, Truncate(area.Right) - left, 1}, [&](int column, int row) {
        // One such cell anywhere across the width is enough to end the way.
        isStopped |= EndsPatrol(level.GetTileKind(column, row));
      });
      return isStopped;
    }
  }
  return false;
}

}  // namespace

Vector2 ViewCorner(const Level& level) {
  return level.CameraPosition + Vector2(level.OffsetView ? OffsetViewShift : 0, 0);
}

// An offset view leaves black where the right edge of the picture was.
Area ClearView(const Level& level) {
  // The corner moves right by as much as the width shrinks, so the right edge stays put: with a
  // shift of 40 on a screen 800 wide, the clear view runs from 40 to 800 past the camera.
  const Vector2 corner = ViewCorner(level);
  const float width = Screen.Width - (level.OffsetView ? OffsetViewShift : 0);
  return {corner.x, corner.y, corner.x + width, corner.y + Hud::BarTop};
}

std::string_view NameOf(KillerKind kind) {
  // In the words of docs/levels.md.
  constexpr std::string_view Names[] = {
      "floor spikes", "hanging spikes", "trap",  "saw",    "wall or floor saw",
      "charger",      "ledge saw",      "wheel", "chaser", "laser beam",
      "shot",
  };
  // The kind is the index, so the names must keep the order of KillerKind, and a kind added there
  // needs its name at the same place here.
  return Names[static_cast<int>(kind)];
}

// Reckons from this shape in one go, not update by update. Turning about the old pivot and then
// stepping equals turning about a pivot that moves along: with a Turn of 0.1 and a Step of (2, 0),
// three updates turn by 0.3 and shift by 6 px.
KillingShape KillingShape::Ahead(int updates) const {
  const float turn = Turn * static_cast<float>(updates);
  const Vector2 step = Step * static_cast<float>(updates);
  const auto moved = [&](Vector2 point) { return Turned(point, Pivot, turn) + step; };

  KillingShape ahead = *this;
  ahead.Pivot = Pivot + step;
  if (const auto* area = std::get_if<Area>(&Form)) {
    // A box is only shifted, whatever its Turn, since an Area cannot hold a tilted one.
    ahead.Form =
        Area{area->Left + step.x, area->Top + step.y, area->Right + step.x, area->Bottom + step.y};
  } else if (const auto* circle = std::get_if<HitCircle>(&Form)) {
    ahead.Form = HitCircle{moved(circle->Center), circle->Radius};
  } else {
    const auto& segment = std::get<Segment>(Form);
    ahead.Form = Segment{moved(segment.Start), moved(segment.End)};
  }
  return ahead;
}

Vector2 KillingShape::Middle() const {
  if (const auto* area = std::get_if<Area>(&Form)) {
    return {(area->Left + area->Right) / 2, (area->Top + area->Bottom) / 2};
  }
  if (const auto* circle = std::get_if<HitCircle>(&Form)) return circle->Center;
  const auto& segment = std::get<Segment>(Form);
  return (segment.Start + segment.End) / 2.0f;
}

// The type of each list picks its ShapesOf. A list of killers left out here would raise no error;
// HiddenKillers would just never report them.
void ForEachKillingShape(const Level& level, const ShapeVisit& visit) {
  const LevelEntities& in = level.Entities;
  ForEachIn([&](const auto& entity) { ShapesOf(entity, visit); }, in.DeadlyStrips, in.DeadlyBlocks,
            in.LeadingTraps, in.TrailingTraps, in.LeadingInsetTraps, in.TrailingInsetTraps,
            in.SpinningHazards, in.RollingHazards, in.SmallOrbitHazards, in.LargeOrbitHazards,
            in.MovingBlocks, in.MirroredMovingBlocks, in.LargeMovingBlocks, in.SmallChargers,
            in.MediumChargers, in.LargeChargers, in.WallCrawlers, in.SpinningPatrollers,
            in.HomingChasers, in.LaserEmitters, in.LeftShooters, in.RightShooters, in.UpShooters,
            in.DownShooters, in.AimingShooters);
}

std::vector<HiddenKiller> HiddenKillers(const Level& level) {
  // The runner and the view are taken to stay where they are: this room is worked out once, and
  // only the killers move ahead.
  const Area reach = Area::Of(level.GetPlayer().BoundingRectangle().Inflated(Reach.X, Reach.Y));
  const std::vector<Area> unseen = UnseenRoom(level, reach);

  std::vector<HiddenKiller> hidden;
  if (unseen.empty()) return hidden;
  ForEachKillingShape(level, [&](const KillingShape& shape) {
    const auto isUnseen = [&](const auto& form) {
      return std::ranges::any_of(unseen, [&](const Area& part) { return Overlaps(form, part); });
    };
    // Both ends count, so a shape is tried at 31 places: a shot with a Step of (10, 0) at 0, 10
    // and so on up to 300 px.
    for (int updates = 0; updates <= LookAhead; ++updates) {
      const KillingShape ahead = shape.Ahead(updates);
      // Where the shape stands now counts even if its way has already ended there. The return
      // leaves only this shape; the visit goes on with the next.
      if (updates > 0 && HasStopped(level, ahead)) return;
      if (std::visit(isUnseen, ahead.Form)) {
        // Reports the cell of the present shape, not of the one moved ahead, and each shape at
        // most once.
        hidden.push_back({shape.Kind, CellAt(shape.Middle())});
        return;
      }
    }
  });
  return hidden;
}

// The whole box must fit: one that pokes a single pixel past an edge fails.
bool IsRunnerInClearView(const Level& level) {
  return ClearView(level).Contains(level.GetPlayer().BoundingRectangle());
}

}  // namespace tarn
