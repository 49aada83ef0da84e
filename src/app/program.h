// Starts the game on a platform.
#pragma once

#include <memory>
#include <utility>

#include "kit/platform.h"
#include "shell/main_game.h"

namespace tarn {

class Program {
 public:
  explicit Program(Platform platform) : platform_(std::move(platform)) {}

  // Creates the game and starts it. The caller then runs its frames.
  void FinishedLaunching();

  // From FinishedLaunching on.
  MainGame& GetGame() { return *game_; }

 private:
  Platform platform_;
  std::unique_ptr<MainGame> game_;
};

}  // namespace tarn
