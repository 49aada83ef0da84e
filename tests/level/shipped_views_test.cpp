#include <map>

#include "level/fair_view.h"
#include "level/shipped_level.h"
#include "stage/cells.h"

namespace tarn {
namespace {

// What the view failed to show in one update: each fault once, with where it lay.
std::vector<std::string> FaultsOf(const Level& level) {
  std::vector<std::string> faults;
  const Player& runner = level.GetPlayer();
  if (!IsRunnerInClearView(level)) {
    const Point cell = CellAt(runner.BoundingRectangle().Center().ToVector());
    faults.push_back("the runner is outside the clear view, at column " + std::to_string(cell.X) +
                     ", row " + std::to_string(cell.Y));
  }
  for (const HiddenKiller& killer : HiddenKillers(level)) {
    faults.push_back(std::string(NameOf(killer.Kind)) + " hidden at column " +
                     std::to_string(killer.Cell.X) + ", row " + std::to_string(killer.Cell.Y));
  }
  return faults;
}

using ViewTest = ShippedLevelFixture;

// Each fault is reported once for every run of updates in which it lasts.
TEST_P(ViewTest, TheRouteSeesEveryDangerWithinReach) {
  std::map<std::string, int> lasting;  // by fault, the update where it began
  const auto report = [&](const std::string& fault, int first, int last) {
    ADD_FAILURE() << "level " << LevelNumber(GetParam()) << ", updates " << first << "-" << last
                  << ": " << fault;
  };

  int update = 0;
  for (const RouteKeys& keys : WinningKeys(GetParam())) {
    Step(keys);
    ++update;
    if (GetPlayer().IsKilled()) break;

    std::map<std::string, int> now;
    for (const std::string& fault : FaultsOf(GetLevel())) {
      const auto before = lasting.find(fault);
      now.emplace(fault, before == lasting.end() ? update : before->second);
    }
    for (const auto& [fault, first] : lasting) {
      if (!now.contains(fault)) report(fault, first, update - 1);
    }
    lasting = std::move(now);
  }
  for (const auto& [fault, first] : lasting) report(fault, first, update);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ViewTest, testing::Range(0, PlayableLevelCount), NameOfIndex);

}  // namespace
}  // namespace tarn
