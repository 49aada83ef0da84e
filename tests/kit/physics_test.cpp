/*
 * Builds small scenes in a world whose gravity points down the screen, towards positive y, and
 * steps them at 60 Hz. The scenes cover sleeping bodies, joints, fast movers, ray casts and
 * explosions. Bodies and joints are held by reference while the world owns them, so a test may go
 * on using one after removing it.
 */
#include <gtest/gtest.h>

#include "kit/physics/world.h"

namespace kit::physics {
namespace {

struct Physics : testing::Test {
  Body& Ball(Vector2 position) {
    return Space.CreateBody(
        {.Shape = Circle{0.1f}, .Type = BodyType::Dynamic, .Position = position});
  }
  Body& Slab(Vector2 position) {
    return Space.CreateBody({.Shape = Box{{2, 0.2f}}, .Position = position});
  }
  void Run(int steps) {
    for (int i = 0; i < steps; ++i) Space.Step(1 / 60.0f);
  }

  World Space{{0, 8}};
};

TEST_F(Physics, MovingAStaticBodyWakesWhatSleepsOnItOrInItsWay) {
  Body& lift = Slab({0, 0.2f});
  Body& rider = Ball({0, 0});
  Body& hanging = Ball({10, 1});
  Space.CreateJoint({.A = &Slab({10, 0}), .B = &hanging, .AnchorB = {0, -1}});
  Body& pusher = Slab({5, 1});
  Run(300);

  // The slab is 0.2 high, so its top goes to 1.1 and the ball of radius 0.1 comes to rest at 1. A
  // rider left asleep would stay at 0.
  lift.SetPosition({0, 1.2f});
  pusher.SetPosition({8.98f, 1});
  Run(5);
  EXPECT_GT(hanging.Position().x, 10.02f);
  Run(120);
  EXPECT_NEAR(rider.Position().y, 1, 0.02);
}

TEST_F(Physics, JointsSwitchTakeAnyLimitsAndOutliveTheirBodies) {
  Body& hook = Slab({0, 0});
  Body& weight = Ball({1, 0});
  Joint& joint =
      Space.CreateJoint({.A = &hook, .B = &weight, .AnchorB = {-1, 0}, .IsEnabled = false});
  // The limits are given upper first and must still act as a range from -0.25 to 0.25.
  joint.SetLimits({0.25f, -0.25f});
  joint.SetEnabled(true);
  Run(120);
  EXPECT_NEAR(weight.Rotation(), 0.25f, 0.05);  // the solver lets a limit give by some 2 degrees

  Space.Remove(hook);
  // A second removal must do nothing, and the joint must survive being used after its body and
  // itself are gone.
  Space.Remove(hook);
  Space.Remove(joint);
  joint.SetEnabled(true);
  Run(60);
  EXPECT_GT(weight.Position().y, 3);
  EXPECT_EQ(Space.BodyCount(), 1);
  EXPECT_EQ(Space.JointCount(), 0);
}

TEST_F(Physics, AFastBodyDoesNotPassThroughAThinOne) {
  int contacts = 0;
  Slab({0, -2}).OnCollision = [&](Body&) { ++contacts; };
  Body& ball = Ball({0, 0});
  // At 50 units per second a step covers 0.83, so the third would jump from about -1.67 to -2.5,
  // clean over a slab that spans -2.1 to -1.9.
  ball.SetLinearVelocity({0, -50});
  Run(10);
  EXPECT_GT(ball.Position().y, -2);
  EXPECT_EQ(contacts, 1);
}

TEST_F(Physics, RaysStopAtTheNearestBodyThatIsSwitchedOn) {
  Slab({0, 1}).SetEnabled(false);
  Slab({0, 3});
  Slab({0, 2});
  float reach = 0;
  const auto clip = [&](const RayHit& hit) {
    reach = hit.Point.y;
    // Returning the fraction shortens the ray to this hit, so the last hit reported is the
    // nearest, whatever the order.
    return hit.Fraction;
  };
  Space.RayCast({0, 0}, {0, 0}, clip);
  Space.RayCast({0, 0}, {0, 10}, clip);
  EXPECT_NEAR(reach, 1.9f, 1e-4);
}

TEST_F(Physics, AnExplosionFadesToItsRadiusAndSparesOtherCategories) {
  Body& near = Ball({0.25f, 0});
  Body& far = Ball({-0.75f, 0});
  Body& outside = Ball({0, 1.5f});
  Body& other = Ball({0, -0.5f});
  other.SetCategory(2);
  Space.Explode({0, 0}, 1, 0.1f, 1);

  EXPECT_GT(near.LinearVelocity().x, 0);
  // The push falls off linearly: 0.75 of it is left at distance 0.25 and 0.25 at distance 0.75,
  // hence three to one.
  EXPECT_NEAR(near.LinearVelocity().x, -3 * far.LinearVelocity().x, 1e-4);
  EXPECT_EQ(outside.LinearVelocity(), Vector2(0));
  EXPECT_EQ(other.LinearVelocity(), Vector2(0));
}

}  // namespace
}  // namespace kit::physics
