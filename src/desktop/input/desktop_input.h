// The input device of a desktop: pointers are fingers, and keys and pads are fingers, the tilt and
// the Back button. It is told of events and knows nothing of where they come from.
#pragma once

#include <variant>
#include <vector>

#include "desktop/input/key_fingers.h"
#include "desktop/input/modal.h"

namespace desktop {

class DesktopInput final : public InputDevice {
 public:
  static constexpr float FullTilt = 0.3f;  // g

  explicit DesktopInput(Modal* modal = nullptr);
  DesktopInput(const DesktopInput&) = delete;
  DesktopInput& operator=(const DesktopInput&) = delete;

  // Events show at the next Update. However short, a press lasts for one update.
  void SetKey(Keys key, bool down) { changes_.push_back({key, down}); }
  void SetButton(int pad, Buttons button, bool down) {
    changes_.push_back({PadButton{pad, button}, down});
  }
  void MoveStick(int pad, Vector2 position) { controls_.MoveStick(pad, position); }
  void SetConnected(int pad, bool connected);

  // In pixels of the back buffer.
  void PressPointer(int id, Vector2 position);
  void MovePointer(int id, Vector2 position) { Receiver().Panel.Move(id, position); }
  void ReleasePointer(int id) { Receiver().Panel.Release(id); }

  // For when the releases will go to another window.
  void LetGoOfEverything();

  // The game's button to draw a frame around.
  std::optional<Rectangle> Focus() const;

  void Update(TimeSpan elapsed) override;
  KeyboardState Keyboard() const override { return shown_.Keyboard; }
  GamePadState GamePad(PlayerIndex player) const override;
  TouchPanel& Touch() override { return game_.Panel; }
  DisplayOrientation Orientation() const override { return DisplayOrientation::LandscapeLeft; }
  void SetAccelerationHandler(AccelerationHandler handler) override;
  void SetTouchTargets(const TouchTargets& targets) override { targets_ = targets; }

 private:
  struct PadButton {
    int Pad = 0;
    Buttons Button = Buttons::None;

    friend bool operator==(PadButton, PadButton) = default;
  };

  struct Change {
    std::variant<Keys, PadButton> Control;
    bool IsDown = false;
  };

  struct Surface {
    TouchPanel Panel;
    KeyFingers Fingers{Panel};
  };

  Surface& Receiver() { return isCaptured_ ? overlay_ : game_; }

  void ApplyChanges();
  void FollowModal();
  void UpdateModal(TimeSpan elapsed, bool backWentDown);
  void UpdateGame(TimeSpan elapsed);

  Modal* modal_;
  std::vector<Change> changes_;
  Controls controls_;  // as they are
  Controls shown_;     // as the game sees them
  Surface game_;
  Surface overlay_;
  TouchTargets targets_;
  AccelerationHandler onAcceleration_;
  bool isCaptured_ = false;
  bool isHiddenFromGame_ = false;
};

}  // namespace desktop
