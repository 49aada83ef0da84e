// What the view fails to show a player in one update: the measure that the tests of the shipped
// levels hold each update to, on their routes and off them.
#pragma once

#include <string>
#include <vector>

#include "level/fair_view.h"
#include "level/level.h"
#include "stage/cells.h"

namespace tarn {

struct ViewFault {
  std::string What;
  Point Cell;  // column and row
};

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
