// The game on a desktop.

#include <cstdlib>
#include <exception>

#include "app/program.h"
#include "desktop/desktop_platform.h"
#include "kit/core/log.h"
#include "shell/asset_loader.h"
#include "shell/data/game_data.h"
#include "shell/screens/screen_state_store.h"

namespace tarn {
namespace {

constexpr const char* ProgramName = "tarn";

// The save names listed here are the ones swept for abandoned drafts at start, so a new kind of
// save has to be added.
desktop::DesktopSettings Settings() {
  return {.Name = ProgramName,
          .Version = TARN_VERSION,
          .Window = {.Title = "Tarn", .Size = Truncate(MainGame::ScreenBounds.Size())},
          .Art = {.TextFont = std::string(AssetLoader::MenuFont.Name),
                  .HeadingFont = std::string(AssetLoader::ResultFont.Name),
                  .WhitePixel = std::string(AssetLoader::WhitePixel.Name)},
          .Icon = std::string(ApplicationIcon.Name),
          .SavedInDocuments = {GameData::Saves},
          .SavedInPrivateStore = {ScreenStateStore::Saves}};
}

void Play() {
  // The program keeps references to the platform's devices, so the platform is made first and
  // destroyed last.
  desktop::DesktopPlatform platform(Settings());
  Program program(platform.AsPlatform());
  program.FinishedLaunching();
  platform.RunFrames(program.GetGame());
}

}  // namespace
}  // namespace tarn

int main() {
  // Logging comes first, so that a failure at start is reported. TARN_DEBUG counts if it is set at
  // all, even to nothing.
  desktop::LogToTerminal(tarn::ProgramName, std::getenv("TARN_DEBUG") != nullptr);
  try {
    tarn::Play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    kit::Log(kit::LogLevel::Error, error.what());
    return EXIT_FAILURE;
  }
}
