// The ways in which the ragdoll comes apart.
#pragma once

namespace tarn {

enum class DeathKind {
  Whole = 0,
  Cut1 = 1,
  Cut2 = 2,
  Cut3 = 3,
  Block4 = 4,
  Cut5 = 5,
  Block6 = 6,
  Impact = 8,
};

}  // namespace tarn
