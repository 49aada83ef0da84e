// An 8-bit colour with premultiplied alpha.
#pragma once

#include <cstdint>

#include "kit/core/vector.h"

namespace kit {

struct Color {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  std::uint8_t A = 0;

  static const Color White;
  static const Color Black;
  static const Color Transparent;

  // Each value is clamped to 0..1.
  static constexpr Color FromFloats(float r, float g, float b, float a = 1.0f) {
    return {ToByte(r * 255), ToByte(g * 255), ToByte(b * 255), ToByte(a * 255)};
  }

  // Scales all four channels: the same colour at another opacity.
  constexpr Color operator*(float factor) const {
    return {ToByte(R * factor), ToByte(G * factor), ToByte(B * factor), ToByte(A * factor)};
  }

  friend constexpr bool operator==(Color, Color) = default;

 private:
  static constexpr std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(Clamp(value, 0, 255));
  }
};

inline constexpr Color Color::White{255, 255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0, 255};
inline constexpr Color Color::Transparent{0, 0, 0, 0};

}  // namespace kit
