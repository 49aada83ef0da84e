// Single-precision vectors, the 2-D transform, and the rounding rules that game code relies on.
#pragma once

#include <cmath>
#include <glm/ext/matrix_float3x3.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/geometric.hpp>

namespace kit {

// These start undefined unless initialised: declare members with `{}`.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Matrix = glm::mat3;  // an affine transform of the plane

inline constexpr float Pi = 3.1415927f;
inline constexpr float TwoPi = 6.2831855f;
inline constexpr float HalfPi = 1.5707964f;

inline Matrix Translation(Vector2 offset) {
  Matrix matrix(1.0f);
  matrix[2] = Vector3(offset, 1.0f);
  return matrix;
}

inline Vector2 Transformed(Vector2 point, const Matrix& matrix) {
  return Vector2(matrix * Vector3(point, 1.0f));
}

// To the nearest whole number, halves to even.
inline float Round(float value) { return std::nearbyint(value); }
inline int RoundToInt(float value) { return static_cast<int>(Round(value)); }

inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

// Toward zero.
constexpr int Truncate(float value) { return static_cast<int>(value); }

// Unlike std::clamp this allows high < low, and then gives low.
constexpr float Clamp(float value, float low, float high) {
  if (value > high) value = high;
  return value < low ? low : value;
}

constexpr float Lerp(float from, float to, float amount) { return from + (to - from) * amount; }

// The unit vector at an angle: 0 points right and, as y grows downward, pi / 2 points down.
inline Vector2 Direction(float angle) { return {std::cos(angle), std::sin(angle)}; }

}  // namespace kit
