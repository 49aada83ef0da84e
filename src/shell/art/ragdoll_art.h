// Where the pieces of the dead runner lie on the ragdoll sheet.
//
// Each piece is painted upright, as on a figure that stands facing right with its arms hanging, and
// is drawn with its centre on its body. A limb's joints lie about 2 px inside its two ends, so the
// ends should be round. Pieces marked "mirrored" flip when the runner faced left; the others are
// drawn as they are, and must look right facing either way. The sheet is tightly packed: leave the
// outermost texels of a piece clear wherever its shape allows.
#pragma once

#include "shell/prelude.h"

namespace tarn::RagdollArt {

inline constexpr Rectangle Head{28, 0, 20, 20};   // a ball of radius 9.5
inline constexpr Rectangle Torso{10, 48, 8, 20};  // serves as both the chest and the hips

// The near arm, in front of the torso. The upper arm has its bone at x = 4 and the shoulder
// bulging to the right of it; the forearm's bone runs down the middle. All three are mirrored.
inline constexpr Rectangle UpperArm{50, 0, 12, 24};
inline constexpr Rectangle Forearm{0, 0, 26, 24};
inline constexpr Rectangle Hand{50, 58, 8, 13};  // wrist at the top; the far hand too
inline constexpr int UpperArmBoneX = 4;

inline constexpr Rectangle Limb{56, 32, 8, 24};  // the far upper arm and the far forearm
inline constexpr Rectangle Thigh{64, 0, 8, 30};
inline constexpr Rectangle Shin{36, 22, 8, 30};  // mirrored
inline constexpr Rectangle Foot{40, 58, 8, 14};  // heel at the top, toes pointing down

// Pieces with a wound.
inline constexpr Rectangle CutUpperArm{22, 26, 12, 24};   // UpperArm, torn at the top; mirrored
inline constexpr Rectangle CutUpperArm2{66, 32, 8, 24};   // Limb, torn at the top
inline constexpr Rectangle CutThigh{46, 26, 8, 30};       // Thigh, torn at the top
inline constexpr Rectangle CutLowerTorso{20, 52, 8, 20};  // Torso, torn at the bottom
inline constexpr Rectangle Waist{60, 58, 8, 12};  // a stump of waist or neck, torn at the top
inline constexpr Rectangle Chip{0, 70, 6, 8};     // the neck under a severed head, torn below

// The second half of a figure split lengthwise, showing its cut face. All three are mirrored.
inline constexpr Rectangle HalfHead{0, 26, 20, 20};
inline constexpr Rectangle HalfUpperTorso{30, 54, 8, 20};
inline constexpr Rectangle HalfLowerTorso{0, 48, 8, 20};

}  // namespace tarn::RagdollArt
