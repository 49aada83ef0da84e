/*
 * Turns a test's actions into input for the game. One driver uses a finger and a stick for the
 * tilt; the other moves the choice from button to button and serves both keys and pad, which
 * differ only in their Layout. Presses, page turns and pauses run the updates they need, while
 * Hold only sets the controls and leaves the stepping to the caller.
 */
#include "app/driver.h"

#include <variant>

namespace tarn {
namespace {

class TouchDriver final : public Driver {
 public:
  using Driver::Driver;

  void Press(Rectangle button) override {
    // Down and up are both given before the first update, and the two updates after them let the
    // game see the whole tap.
    App.Input().PressPointer(Finger, button.Center().ToVector());
    App.Input().ReleasePointer(Finger);
    App.Step(2);
  }

  void TurnPage(int direction) override {
    Vector2 position = Middle;
    App.Input().PressPointer(Finger, position);
    for (int update = 0; update < FlickUpdates; ++update) {
      App.Step();
      // The finger goes against the direction: to reach the next page it moves left, 4 times 30
      // px, which is 120 px in all. An update runs before each move, so the game sees a drag and
      // not one jump.
      position.x -= FlickSpeed * static_cast<float>(direction);
      App.Input().MovePointer(Finger, position);
    }
    App.Input().ReleasePointer(Finger);
    App.Step();
  }

  void TogglePause() override { Press(LevelScreen::PauseButtonRect); }

  // A desktop has no sensor: its tilt comes from a stick.
  void Hold(RouteKeys keys) override {
    // Left and right together cancel out to a level tilt.
    App.Input().MoveStick(0, Vector2(keys.Right - keys.Left, 0));
    keys.Jump ? App.Input().PressPointer(Finger, Middle) : App.Input().ReleasePointer(Finger);
  }

 private:
  static constexpr int Finger = 0;
  static constexpr Vector2 Middle = MainGame::ScreenBounds.Center().ToVector();
  static constexpr int FlickUpdates = 4;
  static constexpr float FlickSpeed = 30;  // px per update
};

using Control = std::variant<Keys, Buttons>;

// Filled by position in the factories below, so the order of the members matters.
struct Layout {
  Control Left, Right, Up, Down, Confirm, Pause;
};

// Finds its way to a button as a player does, by the frame around the chosen one.
class ButtonDriver final : public Driver {
 public:
  ButtonDriver(AppFixture& app, const Layout& layout) : Driver(app), layout_(layout) {}

  void Press(Rectangle button) override {
    for (int moves = 0; !Chosen().Contains(button.Center()); ++moves) {
      // Ends a search that would otherwise go round for ever when no move leads to the button.
      if (moves == MostMoves) throw std::runtime_error("the choice does not reach a button");
      Strike(Toward(button.Center()));
    }
    Strike(layout_.Confirm);
  }

  void TurnPage(int direction) override { Strike(direction > 0 ? layout_.Right : layout_.Left); }
  void TogglePause() override { Strike(layout_.Pause); }

  void Hold(RouteKeys keys) override {
    // Only changes are sent, judged against the keys of the last call. Jump shares its control
    // with Confirm.
    if (keys.Left != held_.Left) Set(layout_.Left, keys.Left);
    if (keys.Right != held_.Right) Set(layout_.Right, keys.Right);
    if (keys.Jump != held_.Jump) Set(layout_.Confirm, keys.Jump);
    held_ = keys;
  }

 private:
  static constexpr int MostMoves = 8;
  static constexpr int Pad = 1;  // any pad must do, not only the first

  // Before anything has the focus, the first button offered counts as chosen, so there must be at
  // least one.
  Rectangle Chosen() { return App.Input().Focus().value_or(App.Targets().Buttons[0]); }

  Control Toward(Point place) {
    const Rectangle chosen = Chosen();
    const Vector2 offset = place.ToVector() - chosen.Center().ToVector();
    // How far the place lies beyond the edge of the chosen button on each axis, negative if within
    // it. From a button of 200 by 100 to a place 150 right and 90 down, the gap is (50, 40), so
    // the move is to the right. On a screen with pages, any gap in height is enough, and the same
    // move goes down.
    const Vector2 gap = glm::abs(offset) - chosen.Size() / 2.0f;
    // Sideways from a card would turn the page.
    if (gap.y > (App.Targets().HasPages ? 0 : gap.x))
      return offset.y < 0 ? layout_.Up : layout_.Down;
    return offset.x < 0 ? layout_.Left : layout_.Right;
  }

  void Set(Control control, bool isDown) {
    if (const Keys* key = std::get_if<Keys>(&control)) {
      App.Input().SetKey(*key, isDown);
    } else {
      App.Input().SetButton(Pad, std::get<Buttons>(control), isDown);
    }
  }

  void Strike(Control control) {
    Set(control, true);
    Set(control, false);
    App.Step(2);
  }

  Layout layout_;
  RouteKeys held_;
};

}  // namespace

std::unique_ptr<Driver> MakeTouchDriver(AppFixture& app) {
  return std::make_unique<TouchDriver>(app);
}

std::unique_ptr<Driver> MakeKeyDriver(AppFixture& app) {
  using enum Keys;
  return std::make_unique<ButtonDriver>(app, Layout{Left, Right, Up, Down, Space, Escape});
}

std::unique_ptr<Driver> MakePadDriver(AppFixture& app) {
  using enum Buttons;
  return std::make_unique<ButtonDriver>(app,
                                        Layout{DPadLeft, DPadRight, DPadUp, DPadDown, A, Start});
}

}  // namespace tarn
