/*
 * Checks that one call turns an angle by at most AimTurnSpeed, the shorter way round, and wraps
 * the result at pi.
 */
#include "stage/aiming.h"

#include <gtest/gtest.h>

namespace tarn {
namespace {

TEST(Aiming, TurnsOneStepTheShorterWayRound) {
  struct Case {
    const char* Name;
    Vector2 Target;
    float From, To;
  };
  for (const Case& c : {
           Case{"clockwise", {0, 10}, 0, 0.025f},
           Case{"counter-clockwise", {0, -10}, 0, -0.025f},
           Case{"stops on the target", {10, 0}, 0.01f, 0},
           Case{"up through pi", {-10, -5}, 3.13f, 3.155f - TwoPi},
           Case{"down through -pi", {-10, 5}, -3.13f, TwoPi - 3.155f},
           Case{"straight behind", {0, -10}, HalfPi, HalfPi - 0.025f},
           Case{"on the spot", {0, 0}, 1, 0.975f},
       }) {
    const Vector2 position{100, 200};
    EXPECT_NEAR(TurnAngleToward(position, position + c.Target, c.From, AimTurnSpeed), c.To, 1e-5)
        << c.Name;
  }
}

}  // namespace
}  // namespace tarn
