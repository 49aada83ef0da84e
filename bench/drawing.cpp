// Whole frames, finished on the device. Each is painted in turn with whatever it is compared to,
// so that both feel the same load on the machine.
#include <algorithm>
#include <span>
#include <sstream>
#include <vector>

#include "bare_passes.h"
#include "bench.h"
#include "replay/shipped_routes.h"
#include "shell/worlds.h"

namespace tarn::bench {
namespace {

constexpr int FramesPerLevel = 40;
constexpr int WarmUpFrames = 3;  // a software renderer compiles its shaders at first use

double SecondsToDrawFrame() {
  return SecondsToPaint([] { SharedGame().Draw(); });
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// `advance` moves the game on to the frame of that number.
template <typename Advance>
void CompareWithBarePasses(benchmark::State& state, Advance advance) {
  BarePasses bare(SharedGame().GetGame().Director());
  const auto secondsForBare = [&] { return SecondsToPaint([&] { bare.Draw(); }); };
  for (int i = 0; i < WarmUpFrames; ++i) {
    SecondsToDrawFrame();
    secondsForBare();
  }

  std::vector<double> frames;
  std::vector<double> references;
  while (state.KeepRunning()) {
    advance(static_cast<int>(frames.size()));
    state.SetIterationTime(frames.emplace_back(SecondsToDrawFrame()));
    references.push_back(secondsForBare());
  }
  state.counters["bare_ms"] = 1000 * Median(references);
  state.counters["of_bare"] = Median(frames) / Median(references);
}

// Leaves the level as a retry finds it, with blood on the floor, which costs two more passes.
void DieAndRetry(Replay& game) {
  game.GetLevel().KillPlayer({}, DeathKind::Impact);
  game.Play({{180}});
  game.GetPlayfield().Retry();
}

// Frames spread evenly along the level's route.
void DrawRoute(benchmark::State& state, bool isRetry) {
  const auto levelIndex = static_cast<int>(state.range(0));
  const KeySequence keys = WinningKeys(levelIndex);
  Replay& game = SharedGame();
  game.GetPlayfield().Load(levelIndex);
  if (isRetry) DieAndRetry(game);

  const std::size_t stride = keys.size() / FramesPerLevel;
  CompareWithBarePasses(state, [&](int frame) {
    for (const RouteKeys& key : std::span(keys).subspan(frame * stride, stride)) game.Step(key);
  });
}

// The second and a half in which the shock wave adds a pass of its own.
void DrawDeath(benchmark::State& state) {
  Replay& game = SharedGame();
  game.GetPlayfield().Load(static_cast<int>(state.range(0)));
  game.Play({{150}});
  game.GetLevel().KillPlayer({2, -2}, DeathKind::Cut1);
  CompareWithBarePasses(state, [&](int) { game.Play({{2}}); });
}

// The level ten times side by side, with the start of the first.
LevelFile TenTimesAsWide(LevelFile file) {
  std::istringstream rows(std::exchange(file.Text, ""));
  for (std::string row; std::getline(rows, row);) {
    file.Text += row;
    std::ranges::replace(row, 'S', '.');
    for (int copy = 1; copy < 10; ++copy) file.Text += row;
    file.Text += '\n';
  }
  return file;
}

void DrawTenTimesAsWide(benchmark::State& state) {
  Replay& game = SharedGame();
  const auto levelIndex = static_cast<int>(state.range(0));
  const LevelFiles narrow = LevelFiles::Read(game.GetGame().Content(), levelIndex);
  const LevelFiles wide{TenTimesAsWide(narrow.Grid), TenTimesAsWide(narrow.Layer)};
  const auto secondsFor = [&](const LevelFiles& files) {
    game.GetPlayfield().Load(files, levelIndex);
    game.Play({{10}});
    game.GetLevel().CameraPosition.x = 0;
    SecondsToDrawFrame();
    return SecondsToDrawFrame();
  };

  std::vector<double> wideFrames;
  std::vector<double> narrowFrames;
  while (state.KeepRunning()) {
    state.SetIterationTime(wideFrames.emplace_back(secondsFor(wide)));
    narrowFrames.push_back(secondsFor(narrow));
  }
  state.counters["of_narrow"] = Median(wideFrames) / Median(narrowFrames);
}

void OverPlayableLevels(benchmark::internal::Benchmark* run) {
  run->DenseRange(0, PlayableLevelCount - 1)->Iterations(FramesPerLevel)->UseManualTime();
}

void OverLastLevels(benchmark::internal::Benchmark* run) {
  run->DenseRange(LevelsPerWorld - 1, PlayableLevelCount - 1, LevelsPerWorld)
      ->Iterations(FramesPerLevel)
      ->UseManualTime();
}

BENCHMARK_CAPTURE(DrawRoute, first_try, false)->Apply(OverPlayableLevels);
BENCHMARK_CAPTURE(DrawRoute, retry, true)->Apply(OverPlayableLevels);
BENCHMARK(DrawDeath)->Apply(OverLastLevels);
// Not level 19: the black mass behind the next copy's advancing wall would reach into the view.
BENCHMARK(DrawTenTimesAsWide)
    ->ArgsProduct({{9, 18, 29, 39}})
    ->Iterations(FramesPerLevel)
    ->UseManualTime();

}  // namespace
}  // namespace tarn::bench
