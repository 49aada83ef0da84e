// The whole program with the desktop's input, panel and player record, on no real device.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <typeinfo>

#include "app/paint_audit.h"
#include "app/program.h"
#include "desktop/input/desktop_input.h"
#include "desktop/services/local_player.h"
#include "kit/headless/headless_platform.h"
#include "shell/screens/screen_director.h"
#include "support/drawn_frame.h"
#include "ui/screens/level_screen.h"

namespace tarn {

// Whatever a test makes the game draw is also checked for paint.
class AppFixture : public testing::Test {
 public:
  AppFixture();

  HeadlessPlatform Devices;
  int UpdatesPerDraw = 3;  // as on a slow machine, which spares the tests most of the drawing

  // Ends any earlier run. Only the saved files are kept.
  void Launch();

  MainGame& GetGame() { return run_->App.GetGame(); }
  desktop::DesktopInput& Input() { return run_->Input; }
  const desktop::Sheet* OpenSheet() const { return run_->Panel.Current(); }

  // The buttons of whatever takes the input.
  TouchTargets Targets();

  // The topmost screen, if it is of that type.
  template <typename Screen>
  Screen* Top() {
    return dynamic_cast<Screen*>(GetGame().Director().GetScreens().back());
  }

  // Both throw unless the play screen is on top.
  const LevelScreen& PlayScreen();
  const Player& GetPlayer() { return PlayScreen().GetPlayfield().GetLevel().GetPlayer(); }

  void Step(int updates = 1);
  void RunFor(TimeSpan span) { Step(static_cast<int>(span / Game::Step)); }
  DrawnFrame Look();

  // Throws if it does not come about, since the rest of a long test would fail for no other reason.
  void Await(const std::string& what, const std::function<bool()>& condition);

  // Until a screen of that type is on top and fully shown.
  template <typename Screen>
  Screen& Await() {
    Await(typeid(Screen).name(),
          [this] { return Top<Screen>() && Top<Screen>()->Phase == ScreenPhase::Active; });
    return *Top<Screen>();
  }

 protected:
  void TearDown() override;

 private:
  struct Run {
    Run(HeadlessPlatform& devices, Storage& playerStore);

    desktop::Panel Panel;
    desktop::Banner Banner;
    desktop::DesktopInput Input{&Panel};
    desktop::LocalPlayer Player;
    Program App;
    std::optional<desktop::Painter> Painter;
  };

  void Draw();

  PaintAudit paintAudit_{Devices.Graphics};
  MemoryStorage playerStore_;
  std::optional<Run> run_;
  int undrawnUpdates_ = 0;
};

}  // namespace tarn
