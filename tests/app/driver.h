// What a player does, each with one kind of control only: fingers and tilt, keys, or a pad.
#pragma once

#include "app/app_fixture.h"
#include "replay/route.h"

namespace tarn {

class Driver {
 public:
  explicit Driver(AppFixture& app) : App(app) {}
  virtual ~Driver() = default;

  // These run until the game has seen the whole of the action, and no longer.
  virtual void Press(Rectangle button) = 0;
  virtual void TurnPage(int direction) = 0;  // +1 is the next
  virtual void TogglePause() = 0;

  // Runs no update. The controls stay as they are until the next call.
  virtual void Hold(RouteKeys keys) = 0;

  // The button that bears this picture.
  void Choose(const Texture2D& picture) { Press(App.Look().PlaceOf(picture)); }

  // The first that is offered: an alert's only answer, or the whole screen after a death.
  void PressMainButton() { Press(App.Targets().Buttons[0]); }

 protected:
  AppFixture& App;
};

std::unique_ptr<Driver> MakeTouchDriver(AppFixture& app);
std::unique_ptr<Driver> MakeKeyDriver(AppFixture& app);
std::unique_ptr<Driver> MakePadDriver(AppFixture& app);

}  // namespace tarn
