// The ways in which the ragdoll comes apart.
#pragma once

namespace tarn {

enum class DeathKind {
  Whole = 0,   // in one piece
  Cut1 = 1,    // split lengthwise
  Cut2 = 2,    // an arm comes off
  Cut3 = 3,    // a leg comes off
  Block4 = 4,  // the head comes off
  Cut5 = 5,    // cut at the waist
  Block6 = 6,  // the head is gone
  Impact = 8,  // the head and every limb come off
};

}  // namespace tarn
