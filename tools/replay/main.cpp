// tarn-replay: plays a route through a level and tells whether it wins. See docs/levels.md.

#include <iostream>

#include "level/fair_view.h"

#include "replay/options.h"
#include "replay/replay.h"
#include "replay/shuttered_device.h"

namespace tarn {
namespace {

// The values become the exit status of the process, so their order matters: 0 for a win, 1 for a
// loss, 2 for an error.
enum ExitCode { Won, Lost, BadInput };

void PrintTrace(int update, Level& level) {
  const Player& player = level.GetPlayer();
  const Vector2 view = ViewCorner(level);
  std::cout << update << ' ' << player.Position.x << ' ' << player.Position.y << ' '
            << player.IsAlive << ' ' << level.Entities.Collectibles.size() << ' ' << view.x << ' '
            << view.y << ' ' << HiddenKillers(level).size() << '\n';
}

// Takes the shots that are due, and strikes them off.
void DrawFrame(Replay& replay, ShutteredDevice& device, int update, ReplayOptions& options) {
  // The shutter must be set before the draw, and the draw must come before the saving. Two shots
  // of one update are saved from the same frame, as extract removes one entry per turn.
  device.IsOpen = options.Shots.contains(update);
  replay.Draw();
  while (const auto shot = options.Shots.extract(update)) device.Device.SavePng(shot.mapped());
}

// Works on its own copy of the options, since DrawFrame removes shots from it.
ExitCode Run(ReplayOptions options) {
  LevelFiles files{LevelFile::Read(options.GridFile), LevelFile::Read(options.LayerFile)};
  const Route route = ReadRoute(options.RouteFile);

  // Declared before the replay, so that it is destroyed after the game that draws to it.
  const auto device = options.Shots.empty() ? nullptr : std::make_unique<ShutteredDevice>();
  Replay replay(device.get());
  replay.GetPlayfield().Load(std::move(files), options.LevelIndex);

  int update = 0;
  if (!options.Shots.empty()) DrawFrame(replay, *device, update, options);
  for (const RouteStep& step : route) {
    for (int i = 0; i < step.Updates; ++i) {
      replay.Step(step.Keys);
      ++update;
      if (options.Trace) PrintTrace(update, replay.GetLevel());
      if (!options.Shots.empty()) DrawFrame(replay, *device, update, options);
    }
  }
  // Shots still here were due after the last update: steps of 141 and 6 updates never reach a shot
  // at 200. The map is sorted by update, so the error names an earliest one.
  if (!options.Shots.empty()) {
    throw std::invalid_argument("the route ends after " + std::to_string(update) +
                                " updates, before the shot " +
                                options.Shots.begin()->second.string());
  }
  return replay.HasWon() ? Won : Lost;
}

}  // namespace
}  // namespace tarn

int main(int count, char** arguments) {
  try {
    return tarn::Run(tarn::ReplayOptions::Parse({arguments + 1, arguments + count}));
  } catch (const std::exception& error) {
    std::cerr << "tarn-replay: " << error.what() << '\n';
    return tarn::BadInput;
  }
}
