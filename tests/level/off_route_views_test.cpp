// Plays every world level off its route, the way players stray from it, and holds the view to the
// measure of the route's own test: the runner in the clear view, and no danger within reach hidden.

#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "level/process_copy.h"
#include "level/shipped_level.h"
#include "level/view_faults.h"
#include "player/motion.h"

namespace tarn {
namespace {

// The sanitizers slow the game about tenfold, so there the route branches less often.
#if defined(__SANITIZE_ADDRESS__)
constexpr int BranchEvery = 30;  // updates
#else
constexpr int BranchEvery = 6;
#endif
constexpr int StrayUpdates = 180;  // 3 s, unless a kill or the clearing of the level ends it first
constexpr int Slip = 8;            // how early or late the route's own keys come, in updates
constexpr int JumpUpdates = 6;     // a touch that jumps

// A runner with nothing under it, neither ground to land on nor a danger to meet, down to the
// level's bottom edge and as far aside as it could steer before it gets there, is already lost:
// what the view shows of its fall is no fault. Its fall is taken to go on no faster than now,
// which lets it steer the furthest.
bool IsFallingOut(const Level& level) {
  const Player& player = level.GetPlayer();
  if (player.IsOnGround || player.Velocity.y <= 0) return false;
  const Rectangle box = player.BoundingRectangle();
  const int bottom = level.HeightInTiles() * Tile::Height;
  const float seconds = static_cast<float>(bottom - box.Top()) / player.Velocity.y;
  const float width = static_cast<float>(level.WidthInTiles() * Tile::Width);
  const int aside = CeilToInt(std::min(Motion::TopSpeed * seconds, width));
  const Rectangle below{box.Left() - aside, box.Bottom(), box.Width + 2 * aside,
                        std::max(bottom - box.Bottom(), 1)};

  const auto isOpen = [&](int column, int row) {
    const TileKind kind = level.GetTileKind(column, row);
    return kind == TileKind::Open || kind == TileKind::Marker;
  };
  bool isGroundBelow = false;
  ForEachCellUnder(below, [&](int column, int row) {
    const bool isBelowFeet = Level::GetTileBounds(column, row).Top() >= box.Bottom();
    isGroundBelow |= isBelowFeet && !isOpen(column, row) && isOpen(column, row - 1);
  });
  const auto isUnder = [&](const auto& carrier) {
    const Rectangle bounds = carrier.BoundingRectangle();
    isGroundBelow |= bounds.Bottom() > box.Bottom() && bounds.Right() > below.Left() &&
                     bounds.Left() < below.Right();
  };
  const LevelEntities& in = level.Entities;
  ForEachIn(isUnder, in.FastMovingPlatforms, in.MovingPlatforms, in.PhysicsPlatforms,
            in.PhysicsFallingPlatforms, in.FallingPlatforms, in.ConveyorBlocksA, in.ConveyorBlocksB,
            in.ConveyorBlocksC, in.ReverseConveyorBlocksA, in.ReverseConveyorBlocksB,
            in.ReverseConveyorBlocksC);
  ForEachKillingShape(level, [&](const KillingShape& shape) {
    const Area bounds = BoundsOf(shape);
    isGroundBelow |= bounds.Bottom > static_cast<float>(box.Bottom()) &&
                     bounds.Right > static_cast<float>(below.Left()) &&
                     bounds.Left < static_cast<float>(below.Right());
  });
  return !isGroundBelow;
}

// Instead of the route's keys from a branch point on.
struct Stray {
  std::string_view Name;
  KeySequence Keys;
};

// The strays that a player makes at that point of the route and that differ from it.
std::vector<Stray> StraysAt(const KeySequence& route, int branch, const Player& player) {
  const auto at = [&](int update) {
    return update >= 0 && update < static_cast<int>(route.size()) ? route[update] : RouteKeys{};
  };
  const auto stray = [&](std::string_view name, const std::function<RouteKeys(int)>& keysAt) {
    Stray stray{name, {}};
    for (int update = 0; update < StrayUpdates; ++update) stray.Keys.push_back(keysAt(update));
    return stray;
  };

  // The way the runner goes, or was last steered.
  bool isGoingLeft = player.Velocity.x < 0;
  if (player.Velocity.x == 0) {
    for (int update = branch - 1; update >= 0; --update) {
      if (route[update].Left || route[update].Right) {
        isGoingLeft = route[update].Left;
        break;
      }
    }
  }
  const RouteKeys ahead{.Left = isGoingLeft, .Right = !isGoingLeft};
  const RouteKeys back{.Left = !isGoingLeft, .Right = isGoingLeft};

  const std::vector<Stray> all{
      stray("lets go of every key", [](int) { return RouteKeys{}; }),
      stray("runs on without the jump",
            [&](int update) {
              RouteKeys keys = at(branch + update);
              keys.Jump = false;
              return keys;
            }),
      stray("jumps now",
            [&](int update) {
              RouteKeys keys = at(branch + update);
              keys.Jump |= update < JumpUpdates;
              return keys;
            }),
      stray("runs straight on", [&](int) { return ahead; }),
      stray("turns back", [&](int) { return back; }),
      stray("keeps to the route, early", [&](int update) { return at(branch + Slip + update); }),
      stray(
          "keeps to the route, late",
          [&](int update) { return update < Slip ? at(branch - 1) : at(branch + update - Slip); }),
  };
  const Stray onRoute = stray("", [&](int update) { return at(branch + update); });
  std::vector<Stray> strays;
  for (const Stray& candidate : all) {
    const auto same = [&](const Stray& other) { return other.Keys == candidate.Keys; };
    if (!same(onRoute) && std::ranges::none_of(strays, same)) strays.push_back(candidate);
  }
  return strays;
}

// A fault as each level reports it once: by what failed and where.
using FaultKey = std::tuple<std::string, int, int>;

// Where a fault was first seen, and how to see it again.
struct Sighting {
  std::string What;
  Point Cell;
  int Branch = 0;  // updates of the route played
  std::string_view Stray;
  int Update = 0;  // of the level, counted from its start
  std::string StrayKeys;
  std::string Route;  // from the level's start
};

struct StrayReport {
  int BranchCount = 0;
  int StrayCount = 0;
  long UpdateCount = 0;             // played off the route
  int KillCount = 0;                // strays that ended in a kill
  long ExcusedCount = 0;            // updates in which the view failed a runner falling out
  std::vector<Sighting> Sightings;  // in the order of their updates
};

// Plays the route in the game, which must have the level just loaded, and branches off it.
class OffRouteSearch {
 public:
  OffRouteSearch(Replay& game, KeySequence route) : game_(game), route_(std::move(route)) {}

  StrayReport Run() {
    for (int update = 0; update < static_cast<int>(route_.size()); ++update) {
      const int sinceEntrance = update - LevelFixture::EntranceUpdates;
      if (sinceEntrance >= 0 && sinceEntrance % BranchEvery == 0) Branch(update);
      game_.Step(route_[update]);
      if (game_.GetPlayer().IsKilled() || game_.GetLevel().IsCleared) break;
    }
    for (auto& [key, sighting] : sightings_) report_.Sightings.push_back(std::move(sighting));
    std::ranges::stable_sort(report_.Sightings, {}, &Sighting::Update);
    return std::move(report_);
  }

 private:
  // In a copy: the first update of the stray at which each fault shows, one line for each.
  std::string Play(const KeySequence& keys) {
    std::set<FaultKey> seen;
    std::ostringstream lines;
    int update = 0;
    int excused = 0;  // updates in which the view failed a runner falling out
    while (update < static_cast<int>(keys.size())) {
      game_.Step(keys[update++]);
      if (game_.GetPlayer().IsKilled()) break;
      const std::vector<ViewFault> faults = ViewFaultsOf(game_.GetLevel());
      if (!faults.empty() && IsFallingOut(game_.GetLevel())) {
        ++excused;
        continue;
      }
      for (const ViewFault& fault : faults) {
        if (!seen.emplace(fault.What, fault.Cell.X, fault.Cell.Y).second) continue;
        lines << update << ' ' << fault.Cell.X << ' ' << fault.Cell.Y << ' ' << fault.What << '\n';
      }
      if (game_.GetLevel().IsCleared) break;
    }
    lines << "played " << update << ' ' << game_.GetPlayer().IsKilled() << ' ' << excused << '\n';
    return lines.str();
  }

  void Branch(int branch) {
    ++report_.BranchCount;
    for (const Stray& stray : StraysAt(route_, branch, game_.GetPlayer())) {
      ++report_.StrayCount;
      std::istringstream lines(Copy([&] { return Play(stray.Keys); }).Collect());
      for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("played ")) {
          std::istringstream counts(line.substr(7));
          int updates = 0;
          int killed = 0;
          int excused = 0;
          counts >> updates >> killed >> excused;
          report_.UpdateCount += updates;
          report_.KillCount += killed;
          report_.ExcusedCount += excused;
          continue;
        }
        std::istringstream fields(line);
        int update = 0;
        Sighting sighting{.Branch = branch, .Stray = stray.Name};
        fields >> update >> sighting.Cell.X >> sighting.Cell.Y;
        std::getline(fields >> std::ws, sighting.What);
        const auto [found, isNew] =
            sightings_.try_emplace({sighting.What, sighting.Cell.X, sighting.Cell.Y});
        if (!isNew) continue;
        const auto strayEnd = stray.Keys.begin() + update;
        sighting.Update = branch + update;
        sighting.StrayKeys = RouteText(StepsOf(stray.Keys.begin(), strayEnd));
        sighting.Route =
            RouteText(StepsOf(route_.begin(), route_.begin() + branch)) + "; " + sighting.StrayKeys;
        found->second = std::move(sighting);
      }
    }
  }

  Replay& game_;
  const KeySequence route_;
  std::map<FaultKey, Sighting> sightings_;
  StrayReport report_;
};

using OffRouteViewTest = ShippedLevelFixture;

TEST_P(OffRouteViewTest, StrayingFromTheRouteStillSeesEveryDangerWithinReach) {
  const auto start = std::chrono::steady_clock::now();
  const StrayReport report = OffRouteSearch(*this, WinningKeys(GetParam())).Run();
  for (const Sighting& sighting : report.Sightings) {
    ADD_FAILURE() << Place(sighting.Cell) << sighting.What << ", at update " << sighting.Update
                  << "; off the route from update " << sighting.Branch << ", where the runner "
                  << sighting.Stray << ": " << sighting.StrayKeys
                  << "\n  route: " << sighting.Route;
  }
  const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
  std::cout << "level " << LevelNumber(GetParam()) << ": " << report.BranchCount << " branches, "
            << report.StrayCount << " strays, " << report.UpdateCount << " updates off the route, "
            << report.KillCount << " kills, " << report.ExcusedCount
            << " updates excused as falling out, " << report.Sightings.size() << " faults, in "
            << time.count() << " s\n";
}

INSTANTIATE_TEST_SUITE_P(Shipped, OffRouteViewTest, testing::Range(0, PlayableLevelCount),
                         NameOfIndex);

// A room whose route jumps a pit in the floor, over what lies at the bottom: rows of the pit,
// then the bottom row, then ground, or nothing for a pit that is open to the level's edge.
LevelRows PitRoom(int depth, const std::string& bottom, int groundRows) {
  LevelRows rows{"####################"};
  rows.insert(rows.end(), 10, "#..................#");
  rows.push_back("#.S..............o.#");
  rows.insert(rows.end(), depth, "########....########");
  rows.push_back("########" + bottom + "########");
  rows.insert(rows.end(), groundRows, "####################");
  return rows;
}

KeySequence PitRoute() { return KeysOf(ParseRoute("141 -\n30 R\n12 RJ\n60 R\n")); }

struct PitCase {
  std::string_view Name;
  LevelRows Rows;
  std::set<std::string> Faults;  // what the view hides off the route
};

void PrintTo(const PitCase& pit, std::ostream* text) { *text << pit.Name; }

class OffRouteSearchTest : public LevelFixture, public testing::WithParamInterface<PitCase> {};

// Each fault is seen off the route only, and its route shows it again from the start.
TEST_P(OffRouteSearchTest, FindsWhatTheViewHidesOffTheRoute) {
  Load(GetParam().Rows);
  const StrayReport report = OffRouteSearch(*this, PitRoute()).Run();
  std::set<std::string> faults;
  for (const Sighting& sighting : report.Sightings) faults.insert(sighting.What);
  EXPECT_EQ(faults, GetParam().Faults);

  for (const Sighting& sighting : report.Sightings) {
    std::string text = sighting.Route;
    std::ranges::replace(text, ';', '\n');
    Load(GetParam().Rows);
    const KeySequence keys = KeysOf(ParseRoute(text));
    for (const RouteKeys step : keys) Step(step);
    EXPECT_EQ(static_cast<int>(keys.size()), sighting.Update);
    EXPECT_TRUE(std::ranges::any_of(ViewFaultsOf(GetLevel()),
                                    [&](const ViewFault& fault) {
                                      return fault.What == sighting.What &&
                                             fault.Cell == sighting.Cell;
                                    }))
        << sighting.What << " at update " << sighting.Update << " of " << sighting.Route;
  }
}

INSTANTIATE_TEST_SUITE_P(Pits, OffRouteSearchTest,
                         testing::Values(PitCase{"SpikesBehindTheHud",
                                                 PitRoom(3, "^^^^", 0),
                                                 {"floor spikes hidden",
                                                  "the runner is outside the clear view"}},
                                         PitCase{"SpikesInView", PitRoom(1, "^^^^", 2), {}},
                                         PitCase{"DeepSpikes", PitRoom(14, "^^^^", 2), {}},
                                         PitCase{"Bottomless", PitRoom(3, "....", 0), {}},
                                         PitCase{"DeepBottomless", PitRoom(22, "....", 0), {}}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace tarn
