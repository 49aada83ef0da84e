// Gives a headless platform the real art with a small level of the test's own: a pit to the left
// of the runner and a collectible to the right.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kit/headless/headless_platform.h"
#include "shell/main_game.h"

namespace tarn {

class StandInLevels {
 public:
  // Indices have two digits, as in the files' names. No other level exists.
  StandInLevels(HeadlessPlatform& devices, std::initializer_list<std::string> indices) {
    namespace fs = std::filesystem;
    devices.ResourceDirectory = directory_;
    const fs::path content = directory_ / ContentRootName;
    fs::create_directories(content / "levels");
    for (const fs::path& entry : fs::directory_iterator(TARN_CONTENT_DIR)) {
      if (entry.filename() != "levels") fs::create_symlink(entry, content / entry.filename());
    }
    for (const std::string& index : indices) {
      std::ofstream(content / "levels" / (index + "-grid.txt")) << "........\n...S..o.\n..######\n";
      std::ofstream(content / "levels" / (index + "-layer.txt"))
          << "........\n........\n........\n";
    }
  }
  ~StandInLevels() { std::filesystem::remove_all(directory_); }

 private:
  std::filesystem::path directory_ =
      std::filesystem::temp_directory_path() / ("tarn-levels-" + std::to_string(getpid()));
};

}  // namespace tarn
