// Start-up time and memory. Each needs a fresh process on the whole desktop platform, so the
// benchmark starts this program again as a probe, which prints lines of "<name> <value>".
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "app/program.h"
#include "bench.h"
#include "desktop/desktop_platform.h"
#include "shell/data/game_data.h"
#include "shell/worlds.h"
#include "ui/screens/level_screen.h"
#include "ui/screens/screen_flow.h"
#include "ui/screens/world_intro_screen.h"
#include "ui/screens/world_select_screen.h"

namespace tarn::bench {
namespace {

constexpr int Retries = 200;
constexpr int Trips = 20;
constexpr int WarmUpRounds = 4;  // the blood of three attempts is kept, and shaders are compiled

// Runs the whole program in an offscreen window, stepping updates and draws by hand instead of
// waiting on the clock.
class Probe {
 public:
  Probe() { program_.FinishedLaunching(); }

  void DrawFrame() {
    GetGame().UpdateOnce();
    GetGame().DrawOnce();
    auto& device = static_cast<desktop::GlDevice&>(GetGame().GetPlatform().Graphics);
    device.Finish();
    device.Window().Present();
  }

  // Updates until the condition holds, drawing on each 30th update only, and then draws once more.
  // DrawFrame updates too, so the game moves one step past the moment when the condition came
  // true; if it holds at once, that step is the only one.
  template <typename Condition>
  void RunUntil(Condition holds) {
    constexpr int UpdatesPerDraw = 30;
    constexpr int MostUpdates = 3600;
    for (int update = 1; !holds(); ++update) {
      // Nothing in the probe catches this, so it ends with a failing status, which StartProbe
      // reports.
      if (update > MostUpdates) throw std::runtime_error("the game has not gone on as expected");
      if (update % UpdatesPerDraw == 0) {
        DrawFrame();
      } else {
        GetGame().UpdateOnce();
      }
    }
    DrawFrame();
  }

  ScreenBase& Top() { return *GetGame().Director().GetScreens().back(); }

  template <typename Screen>
  Screen& WaitFor() {
    RunUntil([&] { return dynamic_cast<Screen*>(&Top()) != nullptr; });
    return static_cast<Screen&>(Top());
  }

  void OpenWorldTable() {
    GameData::IsPlaying = false;
    LoadWorldTable(Top(), 0);
    WaitFor<WorldSelectScreen>();
  }

  void Play(int world) {
    StartWorld(Top(), world);
    const ScreenBase& intro = WaitFor<WorldIntroScreen>();
    RunUntil([&] { return intro.Phase == ScreenPhase::Active; });
    TapMainAction();
    WaitFor<LevelScreen>();
  }

  void DieAndRetry() {
    const Playfield& playfield = WaitFor<LevelScreen>().GetPlayfield();
    playfield.GetLevel().KillPlayer({2, -2}, DeathKind::Cut1);
    RunUntil([&] { return playfield.GetLevel().DeathTime > 1s; });
    TapMainAction();
    RunUntil([&] { return playfield.GetLevel().GetPlayer().IsAlive; });
  }

 private:
  MainGame& GetGame() { return program_.GetGame(); }

  // The whole tap falls between two updates. The top screen must offer at least one button.
  void TapMainAction() {
    TouchPanel& touch = GetGame().GetPlatform().Input.Touch();
    touch.Press(0, Top().GetTouchTargets().Buttons[0].Center().ToVector());
    touch.Release(0);
  }

  // Declared before the program, which holds references to its devices and so must be destroyed
  // first.
  desktop::DesktopPlatform platform_{{.Name = "tarn", .Window = {.IsOffscreen = true}}};
  Program program_{platform_.AsPlatform()};
};

// A field of /proc/self/status.
double Mebibytes(std::string_view field) {
  // Skips word by word to the name, colon included, and takes the number after it: "VmRSS: 51200
  // kB" gives 50. A field that is not there gives 0.
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != field) continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

// Round numbers start again at 0 after the warm-up, so 20 trips make 24 rounds, of which the last
// 20 count. The result is negative if memory was given back.
template <typename Round>
double GrowthOver(int rounds, Round round) {
  for (int i = 0; i < WarmUpRounds; ++i) round(i);
  const double before = Mebibytes("VmRSS:");
  for (int i = 0; i < rounds; ++i) round(i);
  return Mebibytes("VmRSS:") - before;
}

void ProbeMemory(Probe& probe) {
  probe.OpenWorldTable();
  const double trips = GrowthOver(Trips, [&](int trip) {
    probe.Play(trip % PlayableWorldCount);
    probe.OpenWorldTable();
  });
  probe.Play(PlayableWorldCount - 1);
  const double retries = GrowthOver(Retries, [&](int) { probe.DieAndRetry(); });
  // VmHWM is the highest resident size since the process began, warm-up included.
  std::cout << "trips_MiB " << trips << "\nretries_MiB " << retries << "\npeak_MiB "
            << Mebibytes("VmHWM:") << '\n';
}

// The time is that from the start of the process to its first line of output.
void StartProbe(benchmark::State& state, const std::string& name) {
  namespace fs = std::filesystem;
  // The probe inherits these variables: its saves go to a folder named after this process, which
  // keeps runs apart, and its sound goes to a driver that needs no sound card.
  const fs::path saves = fs::temp_directory_path() / ("tarn-bench-" + std::to_string(getpid()));
  setenv("XDG_DATA_HOME", saves.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  // popen goes through a shell, where /proc/self would no longer mean this process.
  const std::string command = "/proc/" + std::to_string(getpid()) + "/exe --probe " + name;

  while (state.KeepRunning()) {
    FILE* output = nullptr;
    char counter[32];
    double value = 0;
    const auto read = [&] { return std::fscanf(output, "%31s %lf", counter, &value) == 2; };
    bool hasLine = false;
    state.SetIterationTime(SecondsTaken([&] {
      output = popen(command.c_str(), "r");
      hasLine = output != nullptr && read();
    }));
    // The first line was read inside the timing, so it is stored before the next is read.
    for (; hasLine; hasLine = read()) state.counters[counter] = value;
    if (output == nullptr || pclose(output) != 0) state.SkipWithError("the probe failed");
  }
  fs::remove_all(saves);
}

BENCHMARK_CAPTURE(StartProbe, first_frame, "first_frame")->Iterations(5)->UseManualTime();
BENCHMARK_CAPTURE(StartProbe, memory, "memory")->Iterations(1)->UseManualTime();

}  // namespace

int RunProbe(std::string_view name) {
  Probe probe;
  probe.DrawFrame();
  if (name == "memory") ProbeMemory(probe);
  // endl flushes the lines into the pipe before the probe is torn down, so the time to the first
  // line leaves the teardown out.
  std::cout << "resident_MiB " << Mebibytes("VmRSS:") << std::endl;
  return 0;
}

}  // namespace tarn::bench
