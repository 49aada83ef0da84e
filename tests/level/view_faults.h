// What the view fails to show a player in one update: the measure that the tests of the shipped
// levels hold each update to, on their routes and off them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "level/fair_view.h"
#include "level/level.h"
#include "player/motion.h"
#include "stage/cells.h"

namespace tarn {

struct ViewFault {
  std::string What;
  Point Cell;  // column and row
};

inline Area BoundsOf(const KillingShape& shape) {
  if (const auto* area = std::get_if<Area>(&shape.Form)) return *area;
  if (const auto* circle = std::get_if<HitCircle>(&shape.Form)) {
    const Vector2 c = circle->Center;
    return {c.x - circle->Radius, c.y - circle->Radius, c.x + circle->Radius, c.y + circle->Radius};
  }
  const auto& segment = std::get<Segment>(shape.Form);
  return {std::min(segment.Start.x, segment.End.x), std::min(segment.Start.y, segment.End.y),
          std::max(segment.Start.x, segment.End.x), std::max(segment.Start.y, segment.End.y)};
}

// A danger under a runner in the air may reach up to a cell below the clear view, into the band of
// the HUD's bar, where the level still shows between the bar's panels.
inline constexpr int BelowSlack = Tile::Height;  // px

// What a player hopping over a pit must see of its floor: the dangers that stand still straight
// under a runner in the air, down to the ground below it or as far as it would fall within the
// look-ahead, that reach further than the slack out of the clear view. Moving ones are held within
// reach by their own motion.
inline std::vector<ViewFault> HiddenBelow(const Level& level) {
  std::vector<ViewFault> faults;
  const Player& player = level.GetPlayer();
  if (player.IsOnGround) return faults;
  const Rectangle box = player.BoundingRectangle();
  constexpr float Seconds = LookAhead / 60.0f;
  const float fall = player.Velocity.y * Seconds + Motion::NormalGravity * Seconds * Seconds / 2;
  float bottom = static_cast<float>(box.Bottom()) + fall;
  for (int row = box.Bottom() / Tile::Height; row * Tile::Height < bottom; ++row) {
    for (int column = box.Left() / Tile::Width; column <= (box.Right() - 1) / Tile::Width;
         ++column) {
      const TileKind kind = level.GetTileKind(column, row);
      if (kind == TileKind::Open || kind == TileKind::Marker) continue;
      bottom = std::min(bottom, static_cast<float>(std::max(row * Tile::Height, box.Bottom())));
    }
  }
  const Area under{static_cast<float>(box.Left()), static_cast<float>(box.Bottom()),
                   static_cast<float>(box.Right()), bottom};
  if (under.IsEmpty()) return faults;
  const Area clear = ClearView(level);
  ForEachKillingShape(level, [&](const KillingShape& shape) {
    if (shape.Step != Vector2{} || shape.Turn != 0) return;
    const Area bounds = BoundsOf(shape);
    const Area part{std::max(bounds.Left, under.Left), std::max(bounds.Top, under.Top),
                    std::min(bounds.Right, under.Right), std::min(bounds.Bottom, under.Bottom)};
    if (part.IsEmpty()) return;
    const float beyond = std::max({part.Bottom - clear.Bottom, clear.Top - part.Top,
                                   clear.Left - part.Left, part.Right - clear.Right});
    if (beyond > BelowSlack) {
      faults.push_back({std::string(NameOf(shape.Kind)) + " hidden below", CellAt(shape.Middle())});
    }
  });
  return faults;
}

inline std::vector<ViewFault> ViewFaultsOf(const Level& level) {
  std::vector<ViewFault> faults;
  if (!IsRunnerInClearView(level)) {
    const Vector2 middle = level.GetPlayer().BoundingRectangle().Center().ToVector();
    faults.push_back({"the runner is outside the clear view", CellAt(middle)});
  }
  for (const HiddenKiller& killer : HiddenKillers(level)) {
    faults.push_back({std::string(NameOf(killer.Kind)) + " hidden", killer.Cell});
  }
  return faults;
}

}  // namespace tarn
