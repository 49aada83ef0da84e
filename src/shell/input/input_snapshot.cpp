/*
 * Keeps this frame's device state beside that of the frame before, and finds presses by comparing
 * the two. Update has to run once a frame, before the questions are asked; a second run would make
 * both states alike and lose the presses. The questions about keys and buttons go through
 * TestPlayers, which picks the player slots to look at.
 */
#include "shell/input/input_snapshot.h"

namespace tarn {
namespace {

// More than any frame brings, so that the list never grows in play.
constexpr std::size_t GestureCapacity = 4 * MaxTouches;

// A given player limits the test to that slot; otherwise the slots are tried from 0 up, and the
// first match wins. `who` may be null, and is written before each test, so after a failure it
// holds the last slot tried and means nothing without a true result.
template <typename Test>
bool TestPlayers(InputSnapshot::ControllingPlayer player, PlayerIndex* who, Test test) {
  const int first = player ? static_cast<int>(*player) : 0;
  const int last = player ? first : PlayerCount - 1;
  for (int index = first; index <= last; ++index) {
    if (who != nullptr) *who = PlayerIndex{index};
    if (test(index)) return true;
  }
  return false;
}

}  // namespace

InputSnapshot::InputSnapshot() { Gestures.reserve(GestureCapacity); }

void InputSnapshot::Update(InputDevice& device) {
  // The old states must be saved before the new ones are read over them.
  LastKeyboardStates = CurrentKeyboardStates;
  LastGamePadStates = CurrentGamePadStates;
  // The same keyboard goes into every slot, so a key press asked of anyone is credited to the
  // first player.
  CurrentKeyboardStates.fill(device.Keyboard());
  for (int index = 0; index < PlayerCount; ++index) {
    CurrentGamePadStates[index] = device.GamePad(PlayerIndex{index});
    // Set but not cleared here, so it still tells of a pad that has since been unplugged.
    if (CurrentGamePadStates[index].IsConnected) GamePadWasConnected[index] = true;
  }

  Touches = device.Touch().GetState();
  // Reading goes on until the queue is empty, so no gesture waits for the next frame. Clearing
  // keeps the reserved memory.
  Gestures.clear();
  while (const auto gesture = device.Touch().ReadGesture()) Gestures.push_back(*gesture);
}

bool InputSnapshot::WasKeyPressed(Keys key, ControllingPlayer player, PlayerIndex* who) const {
  return TestPlayers(player, who, [&](int index) {
    return CurrentKeyboardStates[index].IsKeyDown(key) && LastKeyboardStates[index].IsKeyUp(key);
  });
}

bool InputSnapshot::WasButtonPressed(Buttons buttons, ControllingPlayer player,
                                     PlayerIndex* who) const {
  return TestPlayers(player, who, [&](int index) {
    return CurrentGamePadStates[index].IsButtonDown(buttons) &&
           LastGamePadStates[index].IsButtonUp(buttons);
  });
}

// The chain stops at the first match, which leaves `who` at the player who pressed. If the second
// pad presses A, the two key tests run through all slots first, then the test for A stops at index
// 1.
bool InputSnapshot::IsSelect(ControllingPlayer player, PlayerIndex* who) const {
  return WasKeyPressed(Keys::Space, player, who) || WasKeyPressed(Keys::Enter, player, who) ||
         WasButtonPressed(Buttons::A, player, who) || WasButtonPressed(Buttons::Start, player, who);
}

bool InputSnapshot::IsCancel(ControllingPlayer player, PlayerIndex* who) const {
  return WasKeyPressed(Keys::Escape, player, who) || WasButtonPressed(Buttons::B, player, who) ||
         WasButtonPressed(Buttons::Back, player, who);
}

bool InputSnapshot::IsUp(ControllingPlayer player) const {
  return WasKeyPressed(Keys::Up, player) || WasButtonPressed(Buttons::DPadUp, player) ||
         WasButtonPressed(Buttons::LeftThumbstickUp, player);
}

bool InputSnapshot::IsDown(ControllingPlayer player) const {
  return WasKeyPressed(Keys::Down, player) || WasButtonPressed(Buttons::DPadDown, player) ||
         WasButtonPressed(Buttons::LeftThumbstickDown, player);
}

// Escape and Back also answer IsCancel, and Start answers IsSelect, so one press can satisfy two
// questions in the same frame.
bool InputSnapshot::IsPause(ControllingPlayer player) const {
  return WasKeyPressed(Keys::Escape, player) || WasButtonPressed(Buttons::Back, player) ||
         WasButtonPressed(Buttons::Start, player);
}

}  // namespace tarn
