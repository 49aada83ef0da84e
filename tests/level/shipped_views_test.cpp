#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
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

// How far the box lies outside the area, in px: 0 when the area holds it.
int DistanceOutside(const Rectangle& box, const Area& area) {
  return std::max({0, CeilToInt(area.Left) - box.Left(), box.Right() - FloorToInt(area.Right),
                   CeilToInt(area.Top) - box.Top(), box.Bottom() - FloorToInt(area.Bottom)});
}

// A landing may lie this little behind the HUD when its fall begins: the runner's body at the
// landing place is all in view but for its feet, so the player sees where the runner comes down.
constexpr int LandingSlack = Tile::Height / 4;  // px

// A landing that did not show as its fall began: a fall is a run of updates in the air moving
// down, and ends on the ground, or when the runner rises again.
struct BlindLanding {
  int FallStart = 0;  // update
  int Outside = 0;    // px
  Point Cell;
};

class FallWatch {
 public:
  // After each update.
  std::optional<BlindLanding> Look(const Level& level, int update) {
    const Player& player = level.GetPlayer();
    if (!player.IsOnGround && player.Velocity.y > 0) {
      if (!isFalling_) {
        isFalling_ = true;
        fallView_ = ClearView(level);
        fallStart_ = update;
      }
      return std::nullopt;
    }
    const bool hasLanded = isFalling_ && player.IsOnGround;
    isFalling_ = false;
    const Rectangle box = player.BoundingRectangle();
    const int outside = hasLanded ? DistanceOutside(box, fallView_) : 0;
    if (outside <= LandingSlack) return std::nullopt;
    return BlindLanding{fallStart_, outside, CellAt(box.Center().ToVector())};
  }

 private:
  bool isFalling_ = false;
  Area fallView_;  // the clear view as the fall began
  int fallStart_ = 0;
};

std::string TextOf(const BlindLanding& landing, int update) {
  return "updates " + std::to_string(landing.FallStart) + "-" + std::to_string(update) +
         ": the landing lay " + std::to_string(landing.Outside) +
         " px out of the clear view as the fall began, at column " +
         std::to_string(landing.Cell.X) + ", row " + std::to_string(landing.Cell.Y);
}

// The families of saws that set off after a while and come after the runner, of which no saw
// shows whole in the clear view as the level starts: a player must see what will come. Only the
// part of a saw inside the level has to show.
std::vector<std::string_view> UnseenAdvancingSaws(const Level& level) {
  const Area clear = ClearView(level);
  const Area inside =
      Area::Of({0, 0, level.WidthInTiles() * Tile::Width, level.HeightInTiles() * Tile::Height});
  const auto shows = [&](const MovingBlock& block) {
    const HitCircle saw = block.GetHitCircle();
    const Vector2 c = saw.Center;
    const float r = saw.Radius;
    return clear.Left <= std::max(c.x - r, inside.Left) &&
           std::min(c.x + r, inside.Right) <= clear.Right &&
           clear.Top <= std::max(c.y - r, inside.Top) &&
           std::min(c.y + r, inside.Bottom) <= clear.Bottom;
  };
  std::vector<std::string_view> unseen;
  const auto look = [&](std::string_view name, const auto& blocks) {
    if (!blocks.empty() && std::ranges::none_of(blocks, shows)) unseen.push_back(name);
  };
  const LevelEntities& in = level.Entities;
  look("the walls that advance to the right", in.MovingBlocks);
  look("the walls that advance to the left", in.MirroredMovingBlocks);
  look("the rising floor", in.LargeMovingBlocks);
  return unseen;
}

class ViewTest : public ShippedLevelFixture {
 protected:
  // Plays the route from the start, and reports each kind of fault once for every run of updates
  // in which it lasts, and each landing that did not show as its fall began.
  void PlayRouteLooking(std::string_view when) {
    std::map<std::string, LastingFault> lasting;  // by what failed
    const auto report = [&](const std::string& what, const LastingFault& fault, int last) {
      ADD_FAILURE() << "level " << LevelNumber(GetParam()) << when << ", updates " << fault.First
                    << "-" << last << ": " << what << CellsOf(fault);
    };

    int update = 0;
    FallWatch falls;
    for (const RouteKeys& keys : WinningKeys(GetParam())) {
      Step(keys);
      ++update;
      if (GetPlayer().IsKilled()) break;
      if (const auto landing = falls.Look(GetLevel(), update)) {
        ADD_FAILURE() << "level " << LevelNumber(GetParam()) << when << ", "
                      << TextOf(*landing, update);
      }

      std::vector<ViewFault> faults = ViewFaultsOf(GetLevel());
      std::ranges::move(HiddenBelow(GetLevel()), std::back_inserter(faults));
      std::map<std::string, LastingFault> now;
      for (const ViewFault& fault : faults) {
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

TEST_P(ViewTest, ShowsTheSawsThatWillComeAsTheLevelStarts) {
  for (const std::string_view saws : UnseenAdvancingSaws(GetLevel())) {
    ADD_FAILURE() << "level " << LevelNumber(GetParam()) << ": no saw of " << saws
                  << " shows whole in the clear view as the level starts";
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ViewTest, testing::Range(0, PlayableLevelCount), NameOfIndex);

// A room whose route runs off a high ledge and falls to the floor, that many rows further down.
LevelRows DropRoom(int drop) {
  LevelRows rows{"##############################"};
  rows.insert(rows.end(), 3, "#............................#");
  rows.push_back("#.S..........................#");
  rows.push_back("##########...................#");
  rows.insert(rows.end(), drop - 1, "#............................#");
  rows.push_back("#....................o.......#");
  rows.insert(rows.end(), 6, "##############################");
  return rows;
}

class ViewRulesTest : public LevelFixture {};

// The runner stays in the clear view all the way down; from 9 rows down, the floor lay below the
// view as it ran off the ledge.
TEST_F(ViewRulesTest, NamesALandingBelowTheViewAsTheFallBegins) {
  for (const int drop : {3, 8, 9, 14}) {
    Start(DropRoom(drop));
    FallWatch falls;
    std::vector<BlindLanding> found;
    for (int update = 1; update <= 240 && !GetLevel().IsCleared; ++update) {
      Run(1, "R");
      EXPECT_TRUE(IsRunnerInClearView(GetLevel())) << "a drop of " << drop << " rows";
      if (const auto landing = falls.Look(GetLevel(), update)) found.push_back(*landing);
    }
    EXPECT_TRUE(GetLevel().IsCleared) << "a drop of " << drop << " rows";
    if (drop < 9) {
      EXPECT_TRUE(found.empty()) << "a drop of " << drop << " rows";
      continue;
    }
    ASSERT_EQ(found.size(), 1u) << "a drop of " << drop << " rows";
    EXPECT_EQ(found[0].Cell.Y, static_cast<int>(DropRoom(drop).size()) - 7);  // on the floor
    EXPECT_GT(found[0].Outside, LandingSlack);
  }
}

// A room whose route hops over a pit three cells wide, with spikes on its floor that many rows
// down, over that many rows of ground.
LevelRows HopRoom(int depth, int groundRows) {
  LevelRows rows{"####################"};
  rows.insert(rows.end(), 10, "#..................#");
  rows.push_back("#.S..............o.#");
  rows.insert(rows.end(), depth - 1, "########...#########");
  rows.push_back("########^^^#########");
  rows.insert(rows.end(), groundRows, "####################");
  return rows;
}

TEST_F(ViewRulesTest, NamesSpikesUnderAHopThatLieBelowTheView) {
  struct Case {
    int Depth;
    int GroundRows;
    bool IsHidden;
  };
  for (const Case& room : {Case{2, 4, false}, Case{4, 0, true}}) {
    Start(HopRoom(room.Depth, room.GroundRows));
    std::set<std::string> below;
    for (const RouteKeys keys : KeysOf(ParseRoute("30 R\n12 RJ\n90 R\n"))) {
      Step(keys);
      EXPECT_TRUE(ViewFaultsOf(GetLevel()).empty()) << "a pit " << room.Depth << " rows deep";
      for (const ViewFault& fault : HiddenBelow(GetLevel())) below.insert(fault.What);
    }
    EXPECT_TRUE(GetLevel().IsCleared) << "a pit " << room.Depth << " rows deep";
    EXPECT_EQ(below, (room.IsHidden ? std::set<std::string>{"floor spikes hidden below"}
                                    : std::set<std::string>{}))
        << "a pit " << room.Depth << " rows deep";
  }
}

// A room with a rising floor of saws that many rows under the runner's floor.
LevelRows RisingFloorRoom(int depth) {
  LevelRows rows{"####################"};
  rows.insert(rows.end(), 6, "#..................#");
  rows.push_back("#.S..............o.#");
  rows.push_back("####################");
  rows.insert(rows.end(), depth - 1, "#..................#");
  rows.push_back("#.......U..........#");
  rows.insert(rows.end(), 2, "####################");
  return rows;
}

TEST_F(ViewRulesTest, NamesARisingFloorThatDoesNotShowAsTheLevelStarts) {
  for (const int depth : {3, 9}) {
    const std::vector<std::string_view> unseen = UnseenAdvancingSaws(Load(RisingFloorRoom(depth)));
    EXPECT_EQ(unseen, (depth < 9 ? std::vector<std::string_view>{}
                                 : std::vector<std::string_view>{"the rising floor"}))
        << "a floor " << depth << " rows down";
  }
}

}  // namespace
}  // namespace tarn
