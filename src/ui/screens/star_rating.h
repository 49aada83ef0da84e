// How many stars a world's time earns.
#pragma once

#include <array>

#include "shell/prelude.h"

namespace tarn {

inline constexpr int MostStars = 3;

// A time exactly on a limit earns the better rating.
struct StarLimits {
  TimeSpan ThreeStars;
  TimeSpan TwoStars;
};

// The last world has none.
inline constexpr std::array<StarLimits, 7> StarRatingLimits{{
    {120s, 170s},
    {140s, 190s},
    {175s, 220s},
    {230s, 295s},
    {30s, 45s},
    {30s, 45s},
    {30s, 45s},
}};

// Worlds count from 0. Gives 1 to 3, or 0 for a world that is not rated.
constexpr int StarsFor(int world, TimeSpan time) {
  if (world >= std::ssize(StarRatingLimits)) return 0;
  if (time <= StarRatingLimits[world].ThreeStars) return 3;
  return time <= StarRatingLimits[world].TwoStars ? 2 : 1;
}

}  // namespace tarn
