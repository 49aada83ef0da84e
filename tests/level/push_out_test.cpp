/*
 * Puts one drop at a time into a small level, calls PushOutOfSolids and checks where the drop
 * ends, how fast it moves and whether it rests.
 */
#include "level/push_out.h"

#include "support/level_fixture.h"

namespace tarn {
namespace {

using PushOutTest = LevelFixture;

// A floor cell pushes by the overlap less 1, and cells add up: at y 148 a drop is 4 deep in the
// floor at 3 x 48 = 144, and two cells push 3 each, to 142. A wall returns two thirds of the
// sideways speed, its fraction cut off first: -150.9 gives 100. A fall is capped at 350, but a
// rise is not.
TEST_F(PushOutTest, ParticlesLandOnFloorsAndBounceOffWalls) {
  struct Motion {
    Vector2 Position, Velocity;
    bool Resting = false;
  };
  struct Case {
    const char* What;
    Motion Before, After;
  };
  // A drop's bounds are 16 x 12, standing on its position.
  const Case cases[] = {
      {"floor", {{96.5f, 149.5f}, {30, 200}}, {{96, 145}, {0, 0}, true}},
      {"two floor cells", {{128, 148}, {0, 200}}, {{128, 142}, {0, 0}, true}},
      {"ceiling", {{96, 56}, {30, -200}}, {{96, 59}, {0, 0}}},
      {"wall", {{188, 120}, {150, 20}}, {{183, 120}, {-100, 20}}},
      {"edge of the level", {{5, 120}, {-150, 20}}, {{9, 120}, {100, 20}}},
      {"ledge from below", {{352, 104}, {0, -90}}, {{352, 107}, {0, 0}}},
      {"slope's steps", {{280, 128}, {0, 90}}, {{280, 127}, {0, 0}, true}},
      {"side of an advancing wall", {{676, 106}, {-150.9f, 90.9f}}, {{681, 106}, {100, 90}}},
      {"fast fall", {{96, 100}, {0, 400}, true}, {{96, 100}, {0, 350}}},
      {"fast rise", {{96, 100}, {0, -400}}, {{96, 100}, {0, -400}}},
  };
  Level& level = Load({"###.........",  //
                       ".....-......",  //
                       "S..#/......D",  //
                       "############"});
  level.LevelEffect.Trigger({});
  // One drop serves all the cases, so each must set again whatever the last one changed.
  ParticleRecord& drop = level.LevelEffect.Emitters[0].Particles()[0];

  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    const Point at = Truncate(test.Before.Position);
    drop.Position = test.Before.Position;
    drop.Velocity = test.Before.Velocity;
    drop.Resting = test.Before.Resting;
    drop.Bounds = {at.X - 8, at.Y - 12, 16, 12};

    PushOutOfSolids(level.LevelEffect, level, level.Entities);

    // A start such as 96.5 has a fraction, so whole pixels are compared.
    EXPECT_EQ(Truncate(drop.Position).X, test.After.Position.x);
    EXPECT_EQ(Truncate(drop.Position).Y, test.After.Position.y);
    EXPECT_FLOAT_EQ(drop.Velocity.x, test.After.Velocity.x);
    EXPECT_FLOAT_EQ(drop.Velocity.y, test.After.Velocity.y);
    EXPECT_EQ(drop.Resting, test.After.Resting);
  }
}

}  // namespace
}  // namespace tarn
