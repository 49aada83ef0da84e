// What the tests of the game's own levels share. Each is named for the level that it tries, so
// --gtest_filter='*/1?' picks levels 10 to 19.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "replay/shipped_routes.h"
#include "shell/worlds.h"
#include "support/level_fixture.h"

namespace tarn {

inline std::string NameOfIndex(const testing::TestParamInfo<int>& info) {
  return LevelNumber(info.param);
}

inline std::string PlaceOf(int levelIndex, Point cell) {
  return "level " + LevelNumber(levelIndex) + ", column " + std::to_string(cell.X) + ", row " +
         std::to_string(cell.Y) + " (from 0): ";
}

inline bool IsAnyOf(char32_t character, std::u32string_view characters) {
  return characters.find(character) != std::u32string_view::npos;
}

// The two files of a level, cell by cell.
struct ShippedLevel {
  ShippedLevel(const ContentManager& content, int index)
      : Files(LevelFiles::Read(content, index)) {}

  // Nothing, 0, lies outside the grid.
  char32_t At(Point cell) const {
    const bool isInside = Rectangle{0, 0, Grid.Columns(), Grid.Rows()}.Contains(cell);
    return isInside ? Grid.At(cell.X, cell.Y) : 0;
  }

  template <typename Visit>
  void ForEachCell(Visit visit) const {
    for (int row = 0; row < Grid.Rows(); ++row) {
      for (int column = 0; column < Grid.Columns(); ++column) visit(Point{column, row});
    }
  }

  bool Uses(std::u32string_view characters) const {
    bool isUsed = false;
    ForEachCell([&](Point cell) {
      isUsed |= IsAnyOf(At(cell), characters) || IsAnyOf(Layer.At(cell.X, cell.Y), characters);
    });
    return isUsed;
  }

  LevelFiles Files;
  LevelText Grid{Files.Grid};
  LevelText Layer{Files.Layer};
};

// Starts with the level loaded.
class ShippedLevelFixture : public LevelFixture, public testing::WithParamInterface<int> {
 protected:
  ShippedLevelFixture() { Restart(); }

  void Restart() { GetPlayfield().Load(Text.Files, GetParam()); }
  std::string Place(Point cell) const { return PlaceOf(GetParam(), cell); }

  const ShippedLevel Text{GetGame().Content(), GetParam()};
};

}  // namespace tarn
