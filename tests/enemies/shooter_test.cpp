/*
 * Plays small levels with one shooter each and checks when it fires, where its shots go, whom they
 * kill and what is drawn. A test loads rows of characters, takes the Gun out of the level's
 * entities and steps the game until the number of active projectiles changes, so waits and flights
 * come out as counts of updates. The gun is looked up anew after each load.
 */
#include <algorithm>
#include <set>

#include "shell/art/enemy_art.h"
#include "shell/asset_loader.h"
#include "support/level_fixture.h"

namespace tarn {
namespace {

class Shooters : public LevelFixture {
 protected:
  // The shooter's cell is (320, 240, 64, 48), in a room whose inside is (64, 48, 576, 432). The
  // player stands in a corner of it.
  const Gun& LoadRoom(char shooter) {
    LevelRows rows(11, "#.........#");
    rows.front() = rows.back() = "===========";
    rows[5][5] = shooter;
    rows[9][1] = 'S';
    Load(rows);
    return OnlyGun();
  }

  // The level must hold a shooter, since the pointer starts out null. With several, the one
  // visited last would be returned.
  const Gun& OnlyGun() {
    const Gun* gun = nullptr;
    Entities().ForEachShooter([&](const auto& shooter) { gun = &shooter.GetGun(); });
    return *gun;
  }

  static int ShotsInFlight(const Gun& gun) {
    return std::ranges::count(gun.Projectiles(), true, &Projectile::IsActive);
  }

  // Waits for exactly this many shots in flight. An empty result means that it never came to that,
  // so 1 followed by 0 brackets a single flight.
  std::optional<int> RunUntilShots(const Gun& gun, int count) {
    return RunUntil([&] { return ShotsInFlight(gun) == count; });
  }

  // Gives names as folder/stem without the extension, the form in which Picture::Name is compared.
  // Quads whose texture is no NullTexture are left out.
  std::set<std::string> TexturesDrawn() {
    std::set<std::string> names;
    for (const DrawnQuad& drawn : Look()) {
      if (const auto* texture = dynamic_cast<const NullTexture*>(drawn.State.Texture)) {
        names.insert(texture->File.parent_path().filename() / texture->File.stem());
      }
    }
    return names;
  }
};

TEST_F(Shooters, AFixedOneFiresEveryTwoSecondsUpToTheWall) {
  struct Case {
    char Character;
    Vector2 Heading;
    Point First, Last;  // of the shot's centre
  };
  // A shot is first seen one step of 16 px on its way: from the cell's middle for d and u (264 +
  // 16 = 280), from the side behind it for l and r (384 - 16 = 368). For d, 13 more steps give 280
  // + 208 = 488, the first place beyond the floor at 480.
  for (const Case& c :
       {Case{'d', {0, 1}, {352, 280}, {352, 488}}, Case{'u', {0, -1}, {352, 248}, {352, 40}},
        Case{'l', {-1, 0}, {368, 264}, {64, 264}}, Case{'r', {1, 0}, {336, 264}, {640, 264}}}) {
    SCOPED_TRACE(c.Character);
    const Gun& gun = LoadRoom(c.Character);
    const Projectile& shot = gun.Projectiles().front();

    EXPECT_NEAR(RunUntilShots(gun, 1).value(), 114, 1);
    EXPECT_EQ(shot.Bounds().Center(), c.First);
    EXPECT_EQ(shot.Velocity, c.Heading * 16.0f);
    EXPECT_EQ(gun.MuzzleEffect.ActiveCount(), 27);

    const int flight = RunUntilShots(gun, 0).value();
    // The projectile is inactive by now but still holds the place where it struck.
    EXPECT_EQ(shot.Bounds().Center(), c.Last);
    Run(10);
    EXPECT_EQ(gun.ImpactEffect.ActiveCount(), 5);
    for (const ParticleRecord& ember : gun.ImpactEffect.Emitters.front().Particles()) {
      EXPECT_LT(glm::distance(ember.Position, c.Last.ToVector()), 30);
    }
    // The flight, the ten updates run above and the rest of the wait make up one period of 120
    // updates. The wait for the first shot is a little shorter.
    EXPECT_NEAR(flight + 10 + RunUntilShots(gun, 1).value(), 120, 1);
  }
}

TEST_F(Shooters, AShotPassesLedgesMarkersAndSlopesKillsOnceAndThenPassesTheDead) {
  Load({"..........", "r-,/...S..", "=========="});
  const Gun& gun = OnlyGun();
  ASSERT_TRUE(RunUntilKilled());
  EXPECT_EQ(GetPlayer().GetDeathKind(), DeathKind::Whole);
  EXPECT_EQ(ShotsInFlight(gun), 0);
  // The centre moves through multiples of 16. At 448 the shot's right side is 456, short of the
  // player; the next step takes it to 472.
  EXPECT_EQ(gun.Projectiles().front().Bounds().Right(), 472);  // the player begins at 460

  ASSERT_TRUE(RunUntilShots(gun, 1) && RunUntilShots(gun, 0));
  // Nothing living is in the way now, so the second shot reaches the level's right edge, 10 * 64 =
  // 640.
  EXPECT_EQ(gun.Projectiles().front().Bounds().Center().X, 640);
  EXPECT_EQ(GameData::DeathCount, 1);
}

TEST_F(Shooters, AShotSparesAPlayerOnePixelBesideIt) {
  // The shot covers x = 344 to 360, and the player reaches 20 px to each side.
  for (const auto& [x, kills] : {std::pair{324, false}, {325, true}, {379, true}, {380, false}}) {
    const Gun& gun = LoadRoom('d');
    // 324 + 20 = 344 only touches the shot's left side, which spares; 325 overlaps it by one
    // pixel, which kills.
    GetPlayer().Position.x = x;
    ASSERT_TRUE(RunUntilShots(gun, 1) && RunUntilShots(gun, 0));
    EXPECT_EQ(GetPlayer().IsKilled(), kills) << x;
  }
}

TEST_F(Shooters, OneThatFiresOutOfTheLevelNeverRunsOutOfShots) {
  Load({"S.u", "###"});
  const Gun& gun = OnlyGun();
  // Thirty seconds make about fifteen periods of 120 updates, far more shots than may be in flight
  // at once. A flight time of a single step marks a shot just fired.
  Run(30 * 60);
  EXPECT_TRUE(RunUntil([&] {
    return std::ranges::any_of(gun.Projectiles(), [](const Projectile& shot) {
      return shot.IsActive && shot.FlightTime == Game::Step;
    });
  }));
  EXPECT_LE(ShotsInFlight(gun), 5);
}

TEST_F(Shooters, NoParticlesAreSpentOutOfView) {
  Load({"S.............................r..", "#################################"});
  const Gun& gun = OnlyGun();
  // Both waits must succeed, so the shot did fly and end although it left no particles.
  ASSERT_TRUE(RunUntilShots(gun, 1) && RunUntilShots(gun, 0));
  EXPECT_EQ(gun.MuzzleEffect.ActiveCount() + gun.ImpactEffect.ActiveCount(), 0);
}

TEST_F(Shooters, TheAimingOneWaitsThreeSecondsAndThenHitsAPlayerWhoStandsStill) {
  const Gun& gun = LoadRoom('@');
  EXPECT_NEAR(RunUntilShots(gun, 1).value(), 183, 1);
  // 96 is the middle of column 1, and 440 is half the player's 80 px above the floor at 480. The
  // way is about 311 px, which at 16 px per update fits into the 20 updates allowed below.
  const Vector2 toPlayer = glm::normalize(Vector2(96, 440) - Vector2(352, 264));
  EXPECT_LT(glm::distance(gun.Projectiles().front().Velocity, toPlayer * 16.0f), 0.01f);
  EXPECT_TRUE(RunUntilKilled("-", 20));
}

TEST_F(Shooters, TheAimingGunHoldsStillAroundEachShotWhileItsBodyTurnsOn) {
  const Gun& gun = LoadRoom('@');
  const AimingShooter& shooter = Entities().AimingShooters.front();
  ASSERT_TRUE(RunUntil([&] { return gun.IsFiring(); }));
  const float gunAngle = shooter.GunAngle();
  const float bodyAngle = shooter.BodyAngle();

  // The target goes from the shooter's left to its right, a turn of about 1.9 radians. At 0.05 per
  // update the body is still turning when the hold ends.
  GetPlayer().Position.x = 600;
  const int held = RunUntil([&] { return !gun.IsFiring(); }).value();
  EXPECT_NEAR(held, 5, 1);
  EXPECT_EQ(shooter.GunAngle(), gunAngle);
  EXPECT_NEAR(shooter.BodyAngle(), bodyAngle - held * 0.05f, 1e-4);
  Run(1);
  EXPECT_NEAR(shooter.GunAngle(), gunAngle - 0.025f, 1e-4);

  const int flight = RunUntilShots(gun, 0).value();
  // From shot to shot it takes one second, not the three before the first.
  EXPECT_NEAR(4 + flight + RunUntilShots(gun, 1).value(), 60, 1);
}

TEST_F(Shooters, TheLevelDrawsThemWithTheirShotsExplosionsAndEmbers) {
  using namespace EnemyArt;
  const auto isDrawn = [&](const Picture& picture) {
    return TexturesDrawn().contains(std::string(picture.Name));
  };
  const Picture& embers = AssetLoader::ImpactParticleTexture;
  for (const auto& [character, pictures] : {std::pair{'d', DownShooter},
                                            {'u', UpShooter},
                                            {'l', LeftShooter},
                                            {'r', RightShooter},
                                            {'@', AimingGun}}) {
    SCOPED_TRACE(character);
    const Gun& gun = LoadRoom(character);
    EXPECT_TRUE(isDrawn(pictures.Idle));
    EXPECT_FALSE(isDrawn(Shot) || isDrawn(Explosion) || isDrawn(embers));
    ASSERT_TRUE(RunUntilShots(gun, 1));
    EXPECT_TRUE(isDrawn(pictures.Firing) && isDrawn(Shot));
    EXPECT_FALSE(isDrawn(embers));
    ASSERT_TRUE(RunUntilShots(gun, 0));
    EXPECT_TRUE(isDrawn(Explosion) && isDrawn(embers));
    // Long enough for both to fade, and too short for another impact: the aiming gun has 60
    // updates between shots and needs about 20 for the flight.
    Run(40);
    EXPECT_FALSE(isDrawn(Explosion) || isDrawn(embers));
  }
}

}  // namespace
}  // namespace tarn
