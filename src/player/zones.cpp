/*
 * Tests the hit box against the lists of zones and reports the result as flags, using the box's
 * centre as the feet for the B and C blocks.
 */
#include "player/zones.h"

#include <algorithm>

namespace tarn {
namespace {

constexpr int StepZoneMargin = 10;  // px by which a step zone is wider than its block on each side

}  // namespace

ZoneFlags Zones::FlagsAt(const Rectangle& hitBox) const {
  const auto touches = [&](const Rectangle& zone) { return zone.Intersects(hitBox); };
  const int feet = hitBox.Center().X;

  ZoneFlags flags;
  flags.InSlopeZone = std::ranges::any_of(SlopeZones, touches);
  flags.InZoneA = std::ranges::any_of(StepZonesA, touches);
  flags.InZoneB = std::ranges::any_of(StepZonesB, [&](const Rectangle& zone) {
    // The margin brings the test back to the block's own edge: with a zone starting at 100, the
    // feet count from 111.
    return touches(zone) && feet > zone.Left() + StepZoneMargin;
  });
  flags.InZoneC = std::ranges::any_of(StepZonesC, [&](const Rectangle& zone) {
    return touches(zone) && feet < zone.Right() - StepZoneMargin;
  });
  // Here contact suffices, wherever the feet are.
  flags.TouchesStepZone =
      std::ranges::any_of(StepZonesB, touches) || std::ranges::any_of(StepZonesC, touches);
  return flags;
}

}  // namespace tarn
