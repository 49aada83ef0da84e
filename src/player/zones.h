// The areas around slopes in which the player collides by other rules, so that the joins between
// slopes and flat ground are smooth.
#pragma once

#include <vector>

#include "shell/prelude.h"

namespace tarn {

struct ZoneFlags {
  bool InSlopeZone = false;      // flat cells leave the carrying to the slope
  bool InZoneA = false;          // flat cells carry after all, and slopes leave gravity alone
  bool InZoneB = false;          // over a block that a slope meets from the left
  bool InZoneC = false;          // over a block that a slope meets from the right
  bool TouchesStepZone = false;  // at or over a B or C block: walls do not push sideways

  bool IgnoresSlopes() const { return InZoneB || InZoneC; }
  bool FlatCellsCarry() const { return !InSlopeZone || InZoneA || IgnoresSlopes(); }
};

struct Zones {
  std::vector<Rectangle> SlopeZones;
  std::vector<Rectangle> StepZonesA;
  std::vector<Rectangle> StepZonesB;
  std::vector<Rectangle> StepZonesC;

  ZoneFlags FlagsAt(const Rectangle& hitBox) const;
};

}  // namespace tarn
