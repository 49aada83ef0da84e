// The real program in a real window, judged only by its pixels, its files and its exit.
//
// Each step waits for a state that lasts, and input is repeated only where once too often is
// harmless.

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

#include "app/virtual_display.h"
#include "kit/services/damaged_saves.h"
#include "shell/asset_loader.h"
#include "support/stand_in_levels.h"
#include "support/system_call_trace.h"
#include "ui/screens/menu_layout.h"
#include "ui/screens/pause_menu_panel.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;
using Art = AssetLoader;
using desktop::Image;
using testing::HasSubstr;

// As large as the view, so the camera stands still. The way leads right to the wall, up through the
// ledge, and left into the spikes.
const std::string Room =
    "####################\n"
    "#..........#.......#\n"
    "#.o........#.......#\n"
    "#..........#.......#\n"
    "#..........#.......#\n"
    "#..........#.......#\n"
    "#..........#.......#\n"
    "#..........#.......#\n"
    "#..........#.......#\n"
    "#..........#^^.....#\n"
    "#..........###-----#\n"
    "#..................#\n"
    "#..................#\n"
    "#.S................#\n"
    "####################\n"
    "####################\n";

// Where the runner's body is in each place, in px.
constexpr Rectangle AtStart{140, 600, 40, 60};
constexpr Rectangle AtWall{1172, 600, 40, 60};
constexpr Rectangle OnLedge{1172, 408, 40, 60};

constexpr Point PlayButton{640, 400};
const Point SoundSwitch = PlacedAt(Art::MenuSoundOnTexture, 1060, 600).Center();
constexpr Point Panel = PauseMenuPanel::Position;
constexpr Point MusicButton = PauseLayout::MusicSwitch.Moved(Panel.X, Panel.Y).Center();

double Brightness(Color color) { return (color.R + color.G + color.B) / 3.0; }

// A picture by which to know what is on the screen.
struct Sign {
  const Picture& Shape;
  Point At;
  bool IsOnBlack = false;  // so that its clear parts count as well
};

const Sign MainMenu{Art::MenuTitleTexture, CentredAcross(Art::MenuTitleTexture, 90).Location()};
const Sign PastMainMenu{Art::BackButtonTexture, BottomLeft(Art::BackButtonTexture).Location()};
const Sign Playing{Art::HudIconPlaying, {110, 679}, true};
const Sign Paused{Art::PauseResumeButtonTexture, {Panel.X, Panel.Y + PauseLayout::FirstRow.Y}};
const Sign Dead{Art::HudDeathPicture, {0, 320}};

// By correlation, which is blind to the fading, shading and scan lines over a picture.
bool Shows(const Image& shot, const Sign& sign) {
  const Image image =
      desktop::LoadPng((fs::path(TARN_CONTENT_DIR) / sign.Shape.Name).concat(".png"));
  double count = 0, a = 0, b = 0, aa = 0, bb = 0, ab = 0;
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      if (image.At(x, y).A < 255 && !sign.IsOnBlack) continue;
      const double painted = Brightness(image.At(x, y));
      const double seen = Brightness(shot.At(sign.At.X + x, sign.At.Y + y));
      ++count;
      a += painted;
      b += seen;
      aa += painted * painted;
      bb += seen * seen;
      ab += painted * seen;
    }
  }
  return count * ab - a * b > 0.8 * std::sqrt((count * aa - a * a) * (count * bb - b * b));
}

double MeanBrightness(const Image& shot, Rectangle area) {
  double sum = 0;
  for (int y = area.Top(); y < area.Bottom(); ++y) {
    for (int x = area.Left(); x < area.Right(); ++x) sum += Brightness(shot.At(x, y));
  }
  return sum / (area.Width * area.Height);
}

// The runner is dark, and the wall a cell to the left is pale.
bool ShowsRunner(const Image& shot, Rectangle place) {
  return MeanBrightness(shot, place) < 0.85 * MeanBrightness(shot, place.Moved(-64, 0));
}

// One copy of the game in a window of its own, started at once.
class Window {
 public:
  Window(const std::function<std::string(const std::string& display)>& command, const fs::path& log)
      : Game(command(Display.Name()), log) {}

  // Sends the input, if there is any, before each look.
  void Until(const std::string& what, const std::function<bool()>& condition,
             const std::string& input = "") {
    WaitFor(what, [&] {
      if (Game.ExitCode()) throw std::runtime_error("the game ended before " + what);
      if (!input.empty()) Display.Send(input);
      return condition();
    });
  }

  void UntilShown(const Sign& sign, const std::string& input = "") {
    Until(
        std::string(sign.Shape.Name), [&] { return Shows(Display.Shot(), sign); }, input);
  }

  void UntilRunnerIs(Rectangle place) {
    Until("the runner", [&] { return ShowsRunner(Display.Shot(), place); });
  }

  VirtualDisplay Display;
  ChildProcess Game;
};

std::string Click(Point place) {
  return "mousemove " + std::to_string(place.X) + ' ' + std::to_string(place.Y) + " click 1";
}

class RealWindow : public testing::Test {
 protected:
  void TearDown() override {
    if (!HasFailure()) return;
    for (std::size_t copy = 0; copy < windows_.size(); ++copy) {
      const fs::path picture =
          fs::absolute("real_window_failure" + std::to_string(copy + 1) + ".png");
      desktop::SavePng(windows_[copy]->Display.Shot(), picture);
      std::cerr << "The last picture is " << picture << ". The game said:\n"
                << windows_[copy]->Game.Output();
    }
  }

  // All copies share their saved files. A copy whose calls are traced writes them to Trace.
  Window& Open(const std::string& tracedCalls = "") {
    const fs::path log = home_.Path() / ("game" + std::to_string(windows_.size() + 1) + ".log");
    windows_.push_back(std::make_unique<Window>(
        [&](const std::string& display) { return GameCommand(display, tracedCalls); }, log));
    return *windows_.back();
  }

  SystemCallTrace Trace() const { return SystemCallTrace(home_.Path() / "trace"); }

  fs::path SavedPath(const std::string& name) const { return home_.Path() / "tarn" / name; }
  void Plant(const std::string& name, const std::string& text) const {
    fs::create_directories(SavedPath(name).parent_path());
    std::ofstream(SavedPath(name)) << text;
  }
  std::string Saved(const std::string& name) const { return ReadContentFile(SavedPath(name)); }

 private:
  // The program finds its content beside itself. Left to look for a message bus, the D-Bus library
  // tries to start one and leaks.
  //
  // Only the main thread is traced, which makes the saves, so that no other thread's calls split
  // them. The tracer ignores a request to end, and a time limit passes it on to the whole group;
  // the leak check of a sanitized build cannot run under a tracer.
  std::string GameCommand(const std::string& display, const std::string& tracedCalls) const {
    const fs::path program = levels_.ResourceDirectory() / "tarn";
    fs::copy_file(TARN_PROGRAM, program, fs::copy_options::skip_existing);
    std::string command =
        "env SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null DBUS_SESSION_BUS_ADDRESS=disabled: DISPLAY=" +
        display + " XDG_DATA_HOME='" + home_.Path().string() + "' ";
    if (!tracedCalls.empty()) {
      command = "timeout --signal=KILL 300 " + command +
                "ASAN_OPTIONS=detect_leaks=0 strace -qq -e trace=" + tracedCalls + " -o '" +
                (home_.Path() / "trace").string() + "' ";
    }
    return command + "'" + program.string() + "'";
  }

  StandInLevels levels_{Room};
  ScratchDirectory home_;
  std::vector<std::unique_ptr<Window>> windows_;
};

TEST_F(RealWindow, StartsReachesALevelRunsJumpsPausesDiesAndEndsCleanly) {
  Window& window = Open();
  window.UntilShown(MainMenu);
  window.UntilShown(PastMainMenu, Click(PlayButton));
  window.UntilShown(Playing, "key Return sleep 0.2");
  window.UntilRunnerIs(AtStart);
  window.Until("the rest of the room to be empty", [&] {
    const Image shot = window.Display.Shot();
    return !ShowsRunner(shot, AtWall) && !ShowsRunner(shot, OnLedge);
  });

  window.Display.Send("keydown Right");
  window.UntilRunnerIs(AtWall);
  window.Until("a jump on to the ledge", [&] {
    const Image shot = window.Display.Shot();
    if (ShowsRunner(shot, AtWall)) window.Display.Send("key space sleep 0.2");
    return ShowsRunner(shot, OnLedge);
  });
  window.Display.Send("keyup Right key Escape");

  window.UntilShown(Paused);
  window.Display.Send(Click(MusicButton));
  window.Until("the music to be switched off",
               [&] { return Saved("documents/settings.txt").starts_with("False"); });

  window.Display.Send("key p keydown a");
  window.UntilShown(Dead);

  window.Game.AskToEnd();
  EXPECT_EQ(window.Game.Wait(), 0);
  EXPECT_EQ(window.Game.Output(), "");
  EXPECT_EQ(Saved("documents/settings.txt"), "False\nTrue\n3\nFalse\nFalse\n");
  EXPECT_EQ(Saved("documents/deaths.txt"), "1\n");
  EXPECT_THAT(Saved("player.txt"), HasSubstr("tarn.first_death"));
}

// A new folder lasts through a power cut only once the folder above it is synced, and the first
// save, made at the menu, creates them.
TEST_F(RealWindow, EachFolderThatASaveCreatesIsFollowedByASyncOfTheFolderAboveIt) {
  Window& window = Open("openat,fsync,close,mkdir");
  window.UntilShown(MainMenu);
  window.Until(
      "the settings to be saved", [&] { return fs::exists(SavedPath("documents/settings.txt")); },
      Click(SoundSwitch) + " sleep 0.5");
  window.Game.AskToEnd();
  EXPECT_EQ(window.Game.Wait(), 0);
  EXPECT_EQ(window.Game.Output(), "");

  const SystemCallTrace calls = Trace();
  std::vector<fs::path> created;
  for (std::optional<std::size_t> made = calls.Find({"mkdir(\""}); made;
       made = calls.Find({"mkdir(\""}, *made + 1)) {
    if (calls.Result(*made) != "0") continue;
    created.emplace_back(calls.Path(*made));
    EXPECT_TRUE(calls.SyncsFolder(created.back().parent_path(), *made))
        << "the folder above " << created.back() << " is not synced";
  }
  const fs::path documents = SavedPath("documents");
  EXPECT_THAT(created, testing::IsSupersetOf({documents.parent_path(), documents}));
}

// A file that cannot be read is moved aside, and that rename is synced before anything else is
// renamed: the save's own sync of the folder comes only after its draft has replaced the file.
TEST_F(RealWindow, AFileMovedAsideIsFollowedByASyncOfItsFolder) {
  fs::create_directories(SavedPath("documents/settings.txt"));
  Window& window = Open("openat,fsync,close,rename");
  window.UntilShown(MainMenu);
  window.Until(
      "the settings to be saved",
      [&] { return fs::is_regular_file(SavedPath("documents/settings.txt")); },
      Click(SoundSwitch) + " sleep 0.5");
  window.Game.AskToEnd();
  EXPECT_EQ(window.Game.Wait(), 0);
  EXPECT_THAT(window.Game.Output(), HasSubstr("/documents/settings.txt"));
  EXPECT_TRUE(fs::is_directory(SavedPath("documents/settings.txt.bad")));

  const SystemCallTrace calls = Trace();
  const std::string documents = SavedPath("documents").string();
  const std::optional<std::size_t> moved = calls.Find(
      {"rename(\"" + documents + "/settings.txt\", \"" + documents + "/settings.txt.bad\")"});
  ASSERT_TRUE(moved);
  EXPECT_EQ(calls.Result(*moved), "0");
  const std::size_t nextRename = calls.Find({"rename("}, *moved + 1).value_or(SystemCallTrace::End);
  EXPECT_TRUE(calls.SyncsFolder(documents, *moved, nextRename))
      << "the folder is not synced after the move";
}

// The screen state is saved when the window loses focus, under the rule of every save: a loop of
// links and a folder at its files' names are each named by their file, kept aside whole, and saved
// anew; and a link at a name that the stack is too short to write stays, with its file.
TEST_F(RealWindow, WhatIsNotAFileAtTheScreensFilesIsKeptAsideAndALinkThereStays) {
  const fs::path screens = SavedPath("private/screens");
  fs::create_directories(screens);
  fs::create_symlink("index.dat", screens / "index.dat");
  Plant("private/screens/screen0.dat/inside", "the player's");
  Plant("kept.dat", "kept elsewhere");
  fs::create_symlink(SavedPath("kept.dat"), screens / "screen1.dat");

  Window& window = Open();
  window.UntilShown(MainMenu);
  const auto IsFile = [](const fs::path& path) {
    return fs::is_regular_file(fs::symlink_status(path));
  };
  window.Display.Send("search --maxdepth 0 --name '' windowfocus");  // the root window's
  window.Until("the screen state to be saved, or a warning", [&] {
    return (IsFile(screens / "index.dat") && IsFile(screens / "screen0.dat")) ||
           window.Game.Output().find("warning: could not") != std::string::npos;
  });
  window.Game.AskToEnd();
  EXPECT_EQ(window.Game.Wait(), 0);
  const std::string output = window.Game.Output();
  EXPECT_THAT(output, HasSubstr((screens / "index.dat").string() + " is not a file"));
  EXPECT_THAT(output, HasSubstr((screens / "screen0.dat").string() + " is not a file"));
  EXPECT_THAT(output, testing::Not(HasSubstr("could not save the screen state")));
  EXPECT_EQ(fs::read_symlink(screens / "index.dat.bad"), "index.dat");
  EXPECT_EQ(Saved("private/screens/screen0.dat.bad/inside"), "the player's");
  EXPECT_EQ(fs::read_symlink(screens / "screen1.dat"), SavedPath("kept.dat"));
  EXPECT_EQ(Saved("kept.dat"), "kept elsewhere");
}

// Both copies read the damage at start. The first to save keeps it aside, and the second finds it
// gone from the file, so it keeps nothing: else the first one's good rewrite would be filed as
// damage, here in place of the damaged file itself.
TEST_F(RealWindow, TwoCopiesThatReadOneDamagedFileKeepItAsideOnce) {
  const std::string damaged = "True\nTrue\n3\nTrue\nmaybe\n";
  fs::create_directories(SavedPath("documents/settings.txt.bad4"));  // a folder counts as taken
  for (int copy = 1; copy <= 9; ++copy) {
    if (copy != 4) Plant(CopyAsideName("documents/settings.txt", copy), "older\n");
  }
  Plant("documents/settings.txt", damaged);

  Window& first = Open();
  Window& second = Open();
  first.UntilShown(MainMenu);
  second.UntilShown(MainMenu);
  // A click more than the switch needs only switches it again, and saves again, which is harmless.
  const std::string sound = Click(SoundSwitch);
  const std::string music = Click(PlacedAt(Art::MenuMusicOnTexture, 960, 600).Center());
  first.Until(
      "the first copy to switch the sound off",
      [&] { return Saved("documents/settings.txt") == "True\nFalse\n3\nTrue\nFalse\n"; },
      sound + " sleep 0.5");
  second.Until(
      "the second copy to switch the music off",
      [&] { return Saved("documents/settings.txt") == "False\nTrue\n3\nTrue\nFalse\n"; },
      music + " sleep 0.5");

  EXPECT_EQ(Saved("documents/settings.txt.bad10"), damaged);
  EXPECT_EQ(Saved("documents/settings.txt.bad9"), "older\n");
  // Only what they said is judged here, and a clean end is left to the other test: under the
  // sanitizers, the leak check of one of two copies ending side by side has been seen to crash in
  // its own tracer.
  for (Window* window : {&first, &second}) {
    window->Game.AskToEnd();
    window->Game.Wait();
    EXPECT_THAT(window->Game.Output(), HasSubstr("settings.txt, line 5: "));
  }
}

}  // namespace
}  // namespace tarn
