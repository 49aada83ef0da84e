// The screen on which the game is played.
#pragma once

#include "shell/screens/screen_base.h"

namespace tarn {

class LevelScreen : public ScreenBase {
 public:
  // Takes the index of the level before the first one to play.
  explicit LevelScreen(int levelIndex) : levelIndex_(levelIndex) {}

 private:
  int levelIndex_;
};

}  // namespace tarn
