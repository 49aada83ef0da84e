// Updates and the building of levels, on every shipped level.
#include "bench.h"
#include "replay/shipped_routes.h"

namespace tarn::bench {
namespace {

constexpr int UpdatesSpared = 20;  // of the route's end, so that the level is not cleared
constexpr int UpdatesDead = 180;

// The route, a death just short of its end, and three seconds of ragdoll and blood.
void UpdateLevel(benchmark::State& state) {
  const auto levelIndex = static_cast<int>(state.range(0));
  KeySequence keys = WinningKeys(levelIndex);
  keys.resize(keys.size() - UpdatesSpared);
  Replay& game = SharedGame();

  while (state.KeepRunning()) {
    game.GetPlayfield().Load(levelIndex);
    state.SetIterationTime(SecondsTaken([&] {
      for (const RouteKeys& key : keys) game.Step(key);
      game.GetLevel().KillPlayer({2, -2}, DeathKind::Cut1);
      game.Play({{UpdatesDead}});
    }));
  }
  const double played = TotalSeconds((std::ssize(keys) + UpdatesDead) * Game::Step);
  state.counters["game_seconds"] = {played, benchmark::Counter::kIsIterationInvariantRate};
}

void LoadLevel(benchmark::State& state) {
  Playfield& playfield = SharedGame().GetPlayfield();
  while (state.KeepRunning()) playfield.Load(static_cast<int>(state.range(0)));
}

void RetryLevel(benchmark::State& state) {
  Playfield& playfield = SharedGame().GetPlayfield();
  playfield.Load(static_cast<int>(state.range(0)));
  while (state.KeepRunning()) playfield.Retry();
}

BENCHMARK(UpdateLevel)->DenseRange(0, LevelCount - 1)->Iterations(5)->UseManualTime();
BENCHMARK(LoadLevel)->DenseRange(0, LevelCount - 1)->Iterations(20)->UseRealTime();
BENCHMARK(RetryLevel)->DenseRange(0, LevelCount - 1)->Iterations(20)->UseRealTime();

}  // namespace
}  // namespace tarn::bench
