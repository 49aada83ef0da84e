/*
 * Steps emitters by hand, with no renderer, and checks particle counts, the shape of a release and
 * the order of work within one update. Time moves when a test calls Update, so ages are exact.
 */
#include <gtest/gtest.h>

#include "kit/particles/particle_effect.h"

namespace kit {
namespace {

TEST(Emitter, KeepsToItsBudgetCooldownAndLifetime) {
  Emitter emitter({.Budget = 5, .Lifetime = 1, .ReleaseQuantity = 3, .Cooldown = 0.25f});
  const auto triggerAfter = [&](float seconds) {
    emitter.Update(seconds);
    emitter.Trigger({0, 0});
    return emitter.ActiveCount();
  };

  EXPECT_EQ(triggerAfter(0), 3);
  EXPECT_EQ(triggerAfter(0.125f), 3);
  // The cooldown ends at 0.25 s, but the budget of 5 leaves room for two of the three particles.
  // At 1 s the first three expire and these two remain.
  EXPECT_EQ(triggerAfter(0.125f), 5);
  emitter.Update(0.75f);
  EXPECT_EQ(emitter.ActiveCount(), 2);
  EXPECT_EQ(triggerAfter(0), 5);
}

TEST(Emitter, ARingRadiatesFromItsCentre) {
  Emitter emitter(
      {.Circle = EmitterCircle{.Radius = 10}, .Budget = 20, .ReleaseQuantity = 20, .Speed = 50});
  emitter.Trigger({100, 200});
  for (const ParticleRecord& particle : emitter.Particles()) {
    const Vector2 offset = particle.Position - Vector2(100, 200);
    EXPECT_NEAR(glm::length(offset), 10, 1e-3);
    // Speed 50 over radius 10 makes the velocity five times the offset.
    EXPECT_LT(glm::distance(particle.Velocity, offset * 5.0f), 1e-2f);
  }
}

TEST(Emitter, MovesParticlesAndTheirBoundsBeforeTheModifiersAct) {
  Emitter emitter({.Budget = 1,
                   .Lifetime = 2,
                   .Bounds = ParticleBounds::Narrow,
                   .Modifiers = {OpacityCurve{0, 0.125f, 1, 0.3f}, ScaleLine{40, 0},
                                 Gravity{{0, 20}, 30}, Damping{0.5f}}});
  emitter.Trigger({100, 200});
  ParticleRecord& particle = emitter.Particles()[0];
  particle.Velocity = {40, 8};
  emitter.Update(0.5f);

  // The move uses the velocity from before gravity: 100 + 40 * 0.5 = 120 and 200 + 8 * 0.5 = 204,
  // the middle and bottom of this box.
  EXPECT_EQ(particle.Bounds, (Rectangle{112, 192, 16, 12}));
  EXPECT_EQ(particle.Velocity, Vector2(30, 308));
  EXPECT_FLOAT_EQ(particle.Opacity, 0.9f);
  EXPECT_FLOAT_EQ(particle.Scale, 30);
}

}  // namespace
}  // namespace kit
