// The command line of tarn-replay.
#pragma once

#include <filesystem>
#include <map>
#include <span>

namespace tarn {

struct ReplayOptions {
  // Takes the arguments after the program's name. Throws std::invalid_argument.
  static ReplayOptions Parse(std::span<const char* const> arguments);

  std::filesystem::path GridFile;
  std::filesystem::path LayerFile;
  std::filesystem::path RouteFile;
  int LevelIndex = 0;
  bool Trace = false;
  std::multimap<int, std::filesystem::path> Shots;  // by the number of updates before each
};

}  // namespace tarn
