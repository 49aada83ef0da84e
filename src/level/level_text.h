// A level as it is written: two text files of the same size, one character for each cell.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "kit/content/content_manager.h"
#include "shell/prelude.h"

namespace tarn {

inline constexpr int LevelCount = 80;

// The index as file names have it, such as "07".
std::string LevelNumber(int levelIndex);

// Within the content.
std::string GridFileName(int levelIndex);
std::string LayerFileName(int levelIndex);

struct LevelFile {
  // Throws ContentError.
  static LevelFile Read(const std::filesystem::path& path);

  std::filesystem::path Name;  // for error messages
  std::string Text;
};

struct LevelFiles {
  // The game's own level of that index. Throws ContentError.
  static LevelFiles Read(const ContentManager& content, int levelIndex);

  LevelFile Grid;   // what the player touches
  LevelFile Layer;  // the wall behind
};

// The characters of one file. Columns and rows count from 0 here, and from 1 in error messages.
class LevelText {
 public:
  // Throws ContentError unless the text is UTF-8 and a rectangle of at least one cell.
  explicit LevelText(const LevelFile& file);

  int Columns() const { return static_cast<int>(rows_.front().size()); }
  int Rows() const { return static_cast<int>(rows_.size()); }
  char32_t At(int column, int row) const { return rows_.at(row).at(column); }

  ContentError Error(const std::string& problem) const;
  ContentError ErrorAt(int column, int row, const std::string& problem) const;

 private:
  void AddRow(std::string_view line);

  std::filesystem::path name_;
  std::vector<std::u32string> rows_;
};

// A character of Latin-1 as it stands in a file.
std::string ToUtf8(char32_t character);

}  // namespace tarn
