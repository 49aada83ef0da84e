// How the runner holds its body, and how it gets from one key pose to the next.
//
// The runner faces right, with the ground between its feet at (0, 0). Lengths are the ragdoll's
// pixels and angles are radians. A default Pose stands at ease.
#pragma once

#include <vector>

#include "shell/prelude.h"

namespace tarn::bake {

// From joint to joint. The ragdoll's arms hang from its neck, which makes them a little longer.
namespace bones {
inline constexpr float Neck = 11;  // to the middle of the head
inline constexpr float Chest = 16;
inline constexpr float Belly = 16;
inline constexpr float UpperArm = 17;
inline constexpr float Forearm = 16;
inline constexpr float Thigh = 24;
inline constexpr float Shin = 24;
}  // namespace bones

// A leg is posed by its foot, so that a planted foot stays put whatever the hips do.
struct Leg {
  float X = 0;      // of the ankle
  float Lift = 0;   // of the boot's lowest point above the ground
  float Pitch = 0;  // toes down
};

struct Arm {
  float Swing = 0;  // forward from hanging
  float Bend = 0;   // at the elbow
  float Wrist = 0;
};

struct Pose {
  Vector2 Hip{-1, -51.2f};
  float Lean = 0.06f;   // of the belly, forward
  float Curl = -0.06f;  // of the chest, beyond the lean
  float Nod = 0;        // of the head, forward from upright
  float Gaze = 1;       // 1 ahead, 0 at the viewer, -1 behind
  float Visor = 1;      // how far it is lit; it narrows like an eye
  Leg NearLeg{-11};
  Leg FarLeg{8};
  Arm NearArm{-0.5f, 0.62f};
  Arm FarArm{0.12f, 0.5f};
  float Scarf = 0.8f;     // backward from hanging, at the knot
  float Flutter = 0.34f;  // how far the ripples swing it
  float ScarfCurl = 0;    // how far its tip is turned beyond the knot
  float Ripple = 0;       // the ripples' phase
  float Spin = 0;         // of the whole figure about its middle, forward
  float Rise = 0;         // of the whole figure
};

struct Key {
  float Frame;
  Pose Held;
};

// Flows through the keys without overshooting, and eases wherever a value turns back or rests.
// The scarf's tip trails `lag` frames behind its knot, and `ripples` ripples run down it in all.
Pose Perform(const std::vector<Key>& keys, float frame, int ripples, float lag = 1.5f);

// The angle from straight down, forward, of the first of two bones that reach for a point with the
// joint between them pushed forward (side 1) or backward (side -1). Too far a point straightens
// them.
float FirstBoneAngle(Vector2 target, float firstLength, float secondLength, float side);

// Straight down for 0, and forward as the angle grows.
inline Vector2 Hanging(float angle) { return {std::sin(angle), std::cos(angle)}; }
inline float HangingAngle(Vector2 direction) { return std::atan2(direction.x, direction.y); }

// The arm whose wrist is at this offset from the shoulder.
Arm Reaching(Vector2 wrist, float wristAngle = 0);

}  // namespace tarn::bake
