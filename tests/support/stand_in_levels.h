// The real content with every level replaced by one of the test's own, for tests that steer by
// hand.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

#include "level/level_text.h"
#include "shell/main_game.h"
#include "shell/worlds.h"
#include "support/scratch_directory.h"

namespace tarn {

class StandInLevels {
 public:
  // By default there is a pit to the left of the runner and a collectible to the right. Each level
  // of a world but its first is laid out as the later grid, where one is given.
  explicit StandInLevels(const std::string& grid = "........\n...S..o.\n..######\n",
                         const std::string& laterGrid = "") {
    namespace fs = std::filesystem;
    const fs::path content = directory_.Path() / ContentRootName;
    fs::create_directories(content / "levels");
    for (const fs::path& entry : fs::directory_iterator(TARN_CONTENT_DIR)) {
      if (entry.filename() != "levels") fs::create_symlink(entry, content / entry.filename());
    }

    for (int index = 0; index < LevelCount; ++index) {
      const bool isFirst = index % LevelsPerWorld == 0;
      const std::string& level = isFirst || laterGrid.empty() ? grid : laterGrid;
      std::string wall = level;
      std::ranges::replace_if(
          wall, [](char cell) { return cell != '\n'; }, ':');
      std::ofstream(content / GridFileName(index)) << level;
      std::ofstream(content / LayerFileName(index)) << wall;
    }
  }

  // Holds the content folder.
  const std::filesystem::path& ResourceDirectory() const { return directory_.Path(); }

 private:
  ScratchDirectory directory_;
};

}  // namespace tarn
