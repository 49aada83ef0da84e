#include <map>
#include <set>

#include "level/shipped_level.h"
#include "level/view_faults.h"

namespace tarn {
namespace {

// A fault over a run of updates, and everywhere it was.
struct LastingFault {
  int First = 0;
  std::set<std::pair<int, int>> Cells;
};

std::string CellsOf(const LastingFault& fault) {
  constexpr int MostShown = 6;
  std::string text =
      fault.Cells.size() == 1 ? " at " : " at " + std::to_string(fault.Cells.size()) + " places, ";
  int shown = 0;
  for (const auto& [column, row] : fault.Cells) {
    if (shown > 0) text += "; ";
    if (shown++ == MostShown) return text + "...";
    text += "column " + std::to_string(column) + ", row " + std::to_string(row);
  }
  return text;
}

class ViewTest : public ShippedLevelFixture {
 protected:
  // Plays the route from the start, and reports each kind of fault once for every run of updates
  // in which it lasts.
  void PlayRouteLooking(std::string_view when) {
    std::map<std::string, LastingFault> lasting;  // by what failed
    const auto report = [&](const std::string& what, const LastingFault& fault, int last) {
      ADD_FAILURE() << "level " << LevelNumber(GetParam()) << when << ", updates " << fault.First
                    << "-" << last << ": " << what << CellsOf(fault);
    };

    int update = 0;
    for (const RouteKeys& keys : WinningKeys(GetParam())) {
      Step(keys);
      ++update;
      if (GetPlayer().IsKilled()) break;

      std::map<std::string, LastingFault> now;
      for (const ViewFault& fault : ViewFaultsOf(GetLevel())) {
        const auto before = lasting.find(fault.What);
        LastingFault& run =
            now.try_emplace(fault.What, before == lasting.end() ? LastingFault{.First = update}
                                                                : before->second)
                .first->second;
        run.Cells.emplace(fault.Cell.X, fault.Cell.Y);
      }
      for (const auto& [what, fault] : lasting) {
        if (!now.contains(what)) report(what, fault, update - 1);
      }
      lasting = std::move(now);
    }
    for (const auto& [what, fault] : lasting) report(what, fault, update);
  }
};

TEST_P(ViewTest, TheRouteSeesEveryDangerWithinReach) {
  PlayRouteLooking("");

  // Slabs bob with the game's clock, which a level may start at any time of.
  Restart();
  PlayRouteLooking(" later in the game");
}

INSTANTIATE_TEST_SUITE_P(Shipped, ViewTest, testing::Range(0, PlayableLevelCount), NameOfIndex);

}  // namespace
}  // namespace tarn
