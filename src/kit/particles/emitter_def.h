// How an emitter releases its particles, and how they change as they age from 0 to 1.
#pragma once

#include <limits>
#include <optional>
#include <variant>
#include <vector>

#include "kit/graphics/texture.h"

namespace kit {

// Each particle draws a value evenly between the two ends, which may come in either order.
struct Range {
  constexpr Range(float value = 0) : First(value), Second(value) {}
  constexpr Range(float first, float second) : First(first), Second(second) {}

  float First;
  float Second;
};

struct OpacityLine {
  float Initial, Final;
};
struct ScaleLine {
  float Initial, Final;
};
struct ColourLine {
  Vector3 Initial, Final;
};
struct OpacityCurve {
  float Initial, MedianAge, Median, Final;
};
struct ScaleCurve {
  float Initial, MedianAge, Median, Final;
};
struct Gravity {
  Vector2 Direction;
  float Strength;  // px/s gained per second, for a direction of length 1
};
struct Damping {
  float Coefficient;  // share of the horizontal speed lost per second
};
struct RotationRate {
  float RadiansPerSecond;
};

using Modifier = std::variant<OpacityLine, ScaleLine, ColourLine, OpacityCurve, ScaleCurve, Gravity,
                              Damping, RotationRate>;

struct EmitterCircle {
  float Radius = 0;
  bool Ring = true;     // release on the circle, not inside it
  bool Radiate = true;  // fly away from the centre, not just anywhere
};

enum class ParticleBlend { Alpha, Additive };

// The rectangle that the emitter keeps around each particle, for its owner's collision pass.
enum class ParticleBounds {
  None,
  Wide,    // (x - 10, y - 8, 20, 12)
  Narrow,  // (x - 8, y - 12, 16, 12)
};

inline constexpr float Immortal = std::numeric_limits<float>::max();  // as a lifetime

struct EmitterDef {
  std::optional<EmitterCircle> Circle;  // none: a point
  int Budget = 0;                       // most particles alive at once
  float Lifetime = 1;                   // s
  int ReleaseQuantity = 1;              // per trigger
  Range Speed;                          // px/s
  Range Opacity = 1;
  Range Scale;  // drawn width, px
  Range Red = 1;
  Range Green = 1;
  Range Blue = 1;
  Range Rotation;
  const Texture2D* Texture = nullptr;
  ParticleBlend Blend = ParticleBlend::Alpha;
  ParticleBounds Bounds = ParticleBounds::None;
  float Cooldown = 0;               // s for which a trigger shuts out the next
  std::vector<Modifier> Modifiers;  // applied in order
};

}  // namespace kit
