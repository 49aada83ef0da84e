// The real content with every level replaced by one of the test's own, for tests that steer by
// hand.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

#include "level/level_text.h"
#include "shell/main_game.h"
#include "support/scratch_directory.h"

namespace tarn {

class StandInLevels {
 public:
  // By default there is a pit to the left of the runner and a collectible to the right.
  explicit StandInLevels(const std::string& grid = "........\n...S..o.\n..######\n") {
    namespace fs = std::filesystem;
    const fs::path content = directory_.Path() / ContentRootName;
    fs::create_directories(content / "levels");
    for (const fs::path& entry : fs::directory_iterator(TARN_CONTENT_DIR)) {
      if (entry.filename() != "levels") fs::create_symlink(entry, content / entry.filename());
    }

    std::string wall = grid;
    std::ranges::replace_if(
        wall, [](char cell) { return cell != '\n'; }, ':');
    for (int index = 0; index < LevelCount; ++index) {
      std::ofstream(content / GridFileName(index)) << grid;
      std::ofstream(content / LayerFileName(index)) << wall;
    }
  }

  // Holds the content folder.
  const std::filesystem::path& ResourceDirectory() const { return directory_.Path(); }

 private:
  ScratchDirectory directory_;
};

}  // namespace tarn
