// The state of the keyboard and of a game pad at one moment.
#pragma once

#include <bitset>
#include <cstdint>

#include "kit/core/vector.h"

namespace kit {

// The values index the 256 bits of KeyboardState; the 8-bit type keeps every possible value inside
// them.
enum class Keys : std::uint8_t {
  Enter = 13,
  Escape = 27,
  Space = 32,
  Left = 37,
  Up = 38,
  Right = 39,
  Down = 40,
  A = 'A',
  D = 'D',
  P = 'P',
  S = 'S',
  W = 'W',
};

class KeyboardState {
 public:
  bool IsKeyDown(Keys key) const { return down_[static_cast<std::size_t>(key)]; }
  bool IsKeyUp(Keys key) const { return !IsKeyDown(key); }
  void Set(Keys key, bool down) { down_[static_cast<std::size_t>(key)] = down; }

 private:
  std::bitset<256> down_;
};

// Each button has a bit of its own, so that several can be joined in one value.
enum class Buttons : std::uint32_t {
  None = 0,
  DPadUp = 0x1,
  DPadDown = 0x2,
  DPadLeft = 0x4,
  DPadRight = 0x8,
  Start = 0x10,
  Back = 0x20,
  A = 0x1000,
  B = 0x2000,
  LeftThumbstickLeft = 0x200000,
  LeftThumbstickUp = 0x10000000,
  LeftThumbstickDown = 0x20000000,
  LeftThumbstickRight = 0x40000000,
};

constexpr Buttons operator|(Buttons a, Buttons b) {
  return Buttons{static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b)};
}

struct GamePadState {
  bool IsConnected = false;
  Buttons Down = Buttons::None;
  Vector2 LeftStick{};  // -1..1, y growing downward

  // Given several buttons, all of them.
  bool IsButtonDown(Buttons buttons) const { return (Down | buttons) == Down; }
  // True as soon as one of several buttons is up. With only A held (0x1000), asking for A | B
  // (0x3000) gives true, although A is down.
  bool IsButtonUp(Buttons buttons) const { return !IsButtonDown(buttons); }
};

enum class PlayerIndex { One, Two, Three, Four };
// Must match the number of PlayerIndex values, since an index is used directly as a position in
// arrays of this size.
inline constexpr int PlayerCount = 4;

}  // namespace kit
