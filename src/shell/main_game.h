// The game object: sets up the shell's components, and pauses play when the player comes back.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "kit/game.h"
#include "shell/art/picture.h"
#include "shell/prelude.h"
#include "shell/screens/screen_type.h"

namespace tarn {

class AudioManager;
class GameData;
class ScreenDirector;

inline constexpr std::string_view ContentRootName = "content";

// The shell's services are static, so only one game may exist at a time.
class MainGame : public Game {
 public:
  static constexpr std::string_view SettingsFileName = "settings.txt";
  static constexpr std::string_view TimesFileName = "times.txt";
  static constexpr std::string_view CounterFileName = "deaths.txt";
  static constexpr std::string_view FlagsFileName = "achievements.txt";
  static constexpr Rectangle ScreenBounds{0, 0, ScreenSize.X, ScreenSize.Y};

  // The first screen is made once the saved data has been read. Without one the stack starts empty.
  explicit MainGame(Platform platform, const ScreenFactory& firstScreen = {},
                    std::vector<ScreenType> screenTypes = {});
  ~MainGame() override;

  ScreenDirector& Director() { return *director_; }

 private:
  void OnActivated() override;
  void OnDeactivated() override;

  std::unique_ptr<ScreenDirector> director_;
  std::unique_ptr<AudioManager> audio_;
  std::unique_ptr<GameData> data_;
};

}  // namespace tarn
