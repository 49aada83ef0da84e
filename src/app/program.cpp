#include "app/program.h"

#include "ui/controls/page_flip_panel.h"
#include "ui/screens/gallery_screen.h"
#include "ui/screens/level_screen.h"
#include "ui/screens/loading_screen.h"
#include "ui/screens/main_menu_screen.h"
#include "ui/screens/splash_screen.h"
#include "ui/screens/tutorial_screen.h"
#include "ui/screens/world_intro_screen.h"
#include "ui/screens/world_result_screen.h"
#include "ui/screens/world_select_screen.h"

namespace tarn {
namespace {

std::vector<ScreenType> ScreenTypes() {
  return {
      ScreenType::Of<SplashScreen>("SplashScreen"),
      ScreenType::Of<LoadingScreen>("LoadingScreen"),
      ScreenType::Of<MainMenuScreen>("MainMenuScreen"),
      ScreenType::Of<GalleryScreen>("GalleryScreen"),
      ScreenType::Of<WorldSelectScreen>("WorldSelectScreen"),
      ScreenType::Of<TutorialScreen>("TutorialScreen"),
      ScreenType::Of<WorldIntroScreen>("WorldIntroScreen"),
      ScreenType::Of<LevelScreen>("LevelScreen"),
      ScreenType::Of<WorldResultScreen>("WorldResultScreen"),
  };
}

}  // namespace

void Program::FinishedLaunching() {
  // Like the shell's statics, this must not carry anything over from an earlier game.
  PageFlipPanel::Tracker = {};
  game_ = std::make_unique<MainGame>(
      platform_, [] { return std::make_unique<SplashScreen>(); }, ScreenTypes());
  game_->Run();

  // The player's own music may play on. A device that cannot arrange this is no reason to stop.
  platform_.Audio.SetSessionCategory(AudioSessionCategory::Mixed);
}

}  // namespace tarn
