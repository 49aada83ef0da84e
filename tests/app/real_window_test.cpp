// The real program in a real window, judged only by its pixels, its files and its exit.
//
// Each step waits for a state that lasts, and input is repeated only where once too often is
// harmless.

#include <gmock/gmock.h>

#include <cmath>

#include "app/virtual_display.h"
#include "shell/asset_loader.h"
#include "support/stand_in_levels.h"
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

class RealWindow : public testing::Test {
 protected:
  void TearDown() override {
    if (!HasFailure()) return;
    const fs::path picture = fs::absolute("real_window_failure.png");
    desktop::SavePng(Display.Shot(), picture);
    std::cerr << "The last picture is " << picture << ". The game said:\n" << Game.Output();
  }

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

  static std::string Click(Point place) {
    return "mousemove " + std::to_string(place.X) + ' ' + std::to_string(place.Y) + " click 1";
  }

  std::string Saved(const std::string& name) const {
    return ReadContentFile(home_.Path() / "tarn" / name);
  }

 private:
  // The program finds its content beside itself. Left to look for a message bus, the D-Bus library
  // tries to start one and leaks.
  std::string GameCommand() const {
    const fs::path program = levels_.ResourceDirectory() / "tarn";
    fs::copy_file(TARN_PROGRAM, program);
    return "env SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null DBUS_SESSION_BUS_ADDRESS=disabled: "
           "DISPLAY=" +
           Display.Name() + " XDG_DATA_HOME='" + home_.Path().string() + "' '" + program.string() +
           "'";
  }

  StandInLevels levels_{Room};
  ScratchDirectory home_;

 protected:
  VirtualDisplay Display;
  ChildProcess Game{GameCommand(), home_.Path() / "game.log"};
};

TEST_F(RealWindow, StartsReachesALevelRunsJumpsPausesDiesAndEndsCleanly) {
  UntilShown(MainMenu);
  UntilShown(PastMainMenu, Click(PlayButton));
  UntilShown(Playing, "key Return sleep 0.2");
  UntilRunnerIs(AtStart);
  Until("the rest of the room to be empty", [&] {
    const Image shot = Display.Shot();
    return !ShowsRunner(shot, AtWall) && !ShowsRunner(shot, OnLedge);
  });

  Display.Send("keydown Right");
  UntilRunnerIs(AtWall);
  Until("a jump on to the ledge", [&] {
    const Image shot = Display.Shot();
    if (ShowsRunner(shot, AtWall)) Display.Send("key space sleep 0.2");
    return ShowsRunner(shot, OnLedge);
  });
  Display.Send("keyup Right key Escape");

  UntilShown(Paused);
  Display.Send(Click(MusicButton));
  Until("the music to be switched off",
        [&] { return Saved("documents/settings.txt").starts_with("False"); });

  Display.Send("key p keydown a");
  UntilShown(Dead);

  Game.AskToEnd();
  EXPECT_EQ(Game.Wait(), 0);
  EXPECT_EQ(Game.Output(), "");
  EXPECT_EQ(Saved("documents/settings.txt"), "False\nTrue\n3\nFalse\nFalse\n");
  EXPECT_EQ(Saved("documents/deaths.txt"), "1\n");
  EXPECT_THAT(Saved("player.txt"), HasSubstr("tarn.first_death"));
}

}  // namespace
}  // namespace tarn
