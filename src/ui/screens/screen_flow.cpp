/*
 * Builds the screens for a move between menus and play, and hands them to the loading screen as a
 * pair.
 */
#include "ui/screens/screen_flow.h"

#include "shell/audio/audio_manager.h"
#include "shell/worlds.h"
#include "ui/screens/level_screen.h"
#include "ui/screens/loading_screen.h"
#include "ui/screens/main_menu_screen.h"
#include "ui/screens/world_intro_screen.h"
#include "ui/screens/world_select_screen.h"

namespace tarn {
namespace {

// The order in the list matters: the bottom screen goes in first, so that the other lies over it.
void LoadPair(const ScreenBase& from, std::unique_ptr<ScreenBase> bottom,
              std::unique_ptr<ScreenBase> top) {
  LoadingScreen::Screens screens;
  screens.push_back(std::move(bottom));
  screens.push_back(std::move(top));
  LoadingScreen::Load(*from.Director, /*isSlow=*/true, from.OwnerPlayer, std::move(screens));
}

}  // namespace

void StartWorld(const ScreenBase& from, int world) {
  AudioManager::StopSound(MenuLoopSound);
  // The play screen steps to the next level before it loads one.
  const int levelBefore = world * LevelsPerWorld - 1;
  // World 0 gives -1, from which one step leads to level 0. Both screens get this same number, so
  // they must agree on how to read it.
  LoadPair(from, std::make_unique<LevelScreen>(levelBefore),
           std::make_unique<WorldIntroScreen>(levelBefore));
}

void LoadWorldTable(const ScreenBase& from, int page) {
  LoadPair(from, std::make_unique<MainMenuScreen>(), std::make_unique<WorldSelectScreen>(page));
}

void StopSong() {
  if (AudioManager::MusicEnabled) AudioManager::Songs().Stop();
}

}  // namespace tarn
