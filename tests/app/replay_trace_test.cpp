// The trace of tarn-replay, read from the program itself as a level's maker reads it.

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/scratch_directory.h"

namespace tarn {
namespace {

// 30 x 24 cells, so that the camera leaves both edges. The runner stands in column 15 on a floor
// whose bottom is the HUD's top edge, with a pit of spikes beside it and behind the HUD.
const char* const Grid =
    "##############################\n"
    "#o...........................#\n"
    "#............................#\n"
    "#............................#\n"
    "#............................#\n"
    "#............................#\n"
    "#............................#\n"
    "#............................#\n"
    "#............................#\n"
    "#............................#\n"
    "#............................#\n"
    "#............................#\n"
    "#............................#\n"
    "#............................#\n"
    "#............................#\n"
    "#............................#\n"
    "#............................#\n"
    "#............................#\n"
    "#............................#\n"
    "#............................#\n"
    "#..............S.............#\n"
    "################...###########\n"
    "################^^^###########\n"
    "##############################\n";

struct TraceLine {
  int Update = 0;
  float ViewX = 0, ViewY = 0;
  int Hidden = 0;
};

// The route waits out the entrance and then runs left, away from the pit. The collectible is never
// taken, so the level is lost.
std::vector<TraceLine> Trace(int levelIndex) {
  const kit::ScratchDirectory files;
  std::string layer = Grid;
  std::ranges::replace_if(
      layer, [](char cell) { return cell != '\n'; }, '.');
  const std::string command = std::string("'") + TARN_REPLAY + "' '" +
                              files.Write("grid.txt", Grid).string() + "' '" +
                              files.Write("layer.txt", layer).string() + "' '" +
                              files.Write("route.txt", "141 -\n60 L\n").string() +
                              "' --trace --index " + std::to_string(levelIndex);
  ChildProcess replay(command, files.Path() / "trace.txt");
  EXPECT_EQ(replay.Wait(), 1) << replay.Output();

  std::vector<TraceLine> lines;
  std::istringstream output(replay.Output());
  for (std::string text; std::getline(output, text);) {
    std::istringstream fields(text);
    TraceLine line;
    float x = 0, y = 0;
    int alive = 0, left = 0;
    fields >> line.Update >> x >> y >> alive >> left >> line.ViewX >> line.ViewY >> line.Hidden;
    EXPECT_TRUE(fields && fields.peek() == EOF) << text;
    lines.push_back(line);
  }
  return lines;
}

TEST(ReplayTrace, GivesTheViewsEdgesAndTheHiddenDangersWithinReach) {
  struct Case {
    const char* What;
    int LevelIndex;
    float Shift;  // of the view's edges from the camera's
  };
  for (const Case& test : {
           Case{"a level shown as it is", 0, 0},
           Case{"a level whose picture is shifted half a cell", 10, 32},
       }) {
    SCOPED_TRACE(test.What);
    const std::vector<TraceLine> trace = Trace(test.LevelIndex);
    ASSERT_EQ(trace.size(), 201u);

    // Standing still at the end of the entrance, two cells of spikes lie within reach. The camera
    // has the runner's middle, 992 px across, in the middle of the view, and rests on the level's
    // bottom: 24 rows of 48 px less 768.
    const TraceLine& standing = trace[140];
    EXPECT_EQ(standing.Update, 141);
    EXPECT_EQ(standing.ViewX, 352 + test.Shift);
    EXPECT_EQ(standing.ViewY, 384);
    EXPECT_EQ(standing.Hidden, 2);

    // A second later it has run far enough to the left that none are, and the camera has followed
    // it to the level's left edge.
    const TraceLine& away = trace.back();
    EXPECT_EQ(away.Update, 201);
    EXPECT_EQ(away.ViewX, test.Shift);
    EXPECT_EQ(away.ViewY, 384);
    EXPECT_EQ(away.Hidden, 0);
  }
}

}  // namespace
}  // namespace tarn
