// The enemies' pictures. Points are in pixels from a picture's top left. A picture that is turned
// to aim is painted looking right. Pictures listed by kill count are the same thing clean, stained
// with blood, and drenched.
#pragma once

#include <array>

#include "shell/art/picture.h"

namespace tarn::EnemyArt {

// Chargers, on the entity sheet: heavy blocks that drop on the player, drawn upright about their
// centres. Each fills its rectangle, has a flat crushing face at the bottom, and has an empty round
// socket for its eye. All of it kills but a rim of 4 to 16 px. An eye is a disc that fills its
// rectangle and turns about its centre, with the pupil well to the right of that.

// The socket is at (32, 21). The middle 40 x 36 kills.
inline constexpr std::array<Rectangle, 2> SmallChargerBodies{
    {{321, 20, 64, 48}, {339, 405, 64, 48}}};
inline constexpr Rectangle SmallChargerEye{337, 0, 18, 18};

// The socket is at (64, 42), and stays empty on a timed one. (12, 6, 104, 80) kills.
inline constexpr std::array<Rectangle, 3> MediumChargerBodies{
    {{0, 379, 128, 96}, {193, 234, 128, 96}, {129, 379, 128, 96}}};
inline constexpr Rectangle MediumChargerEye{467, 0, 40, 40};

// The socket is at (96, 63). The middle 160 x 120 kills.
inline constexpr std::array<Rectangle, 3> LargeChargerBodies{
    {{0, 89, 192, 144}, {193, 89, 192, 144}, {0, 234, 192, 144}}};
inline constexpr Rectangle LargeChargerEye{404, 422, 60, 60};
// A shut eye: a level slit, centred on the socket of a timed one.
inline constexpr Rectangle LargeChargerBar{257, 80, 64, 6};

// The spinning patroller, on the entity sheet: three layers about one centre, 40 px above the floor
// that it rolls along. The middle 40 x 40 kills.

// A spiked wheel of radius 40 that spins either way.
inline constexpr std::array<Rectangle, 3> PatrollerBodies{
    {{386, 0, 80, 80}, {386, 81, 80, 80}, {258, 331, 80, 80}}};
// Stays upright over the wheel: a hub of radius about 24, with a level visor from x 22 to 58.
inline constexpr Rectangle PatrollerTop{386, 162, 80, 80};
// Empty but for an eye at (31, 40), which slides 18 px along the visor when it heads right.
inline constexpr Rectangle PatrollerFacing{322, 243, 80, 80};

// The wall crawler, on the entity sheet: a saw blade of radius 40 that spins either way about its
// centre as it circles a ledge. The middle 40 x 40 kills.
inline constexpr std::array<Rectangle, 3> CrawlerBlades{
    {{403, 243, 80, 80}, {258, 412, 80, 80}, {339, 324, 80, 80}}};

// The tracking turret, on the hazard sheet. It only watches, so it must look harmless: a camera.

// Its mount by skin, upright, with the pivot at (32, 24): hanging from the top edge, reaching out
// from the left edge, and reaching out from the right edge.
inline constexpr std::array<Rectangle, 3> TurretBases{
    {{252, 463, 64, 48}, {317, 463, 64, 48}, {382, 463, 64, 48}}};
// The camera itself, turning about (32, 24), its lens to the right.
inline constexpr Rectangle TurretBarrel{447, 463, 64, 48};

// A hovering drone or mine that drifts through walls and is never turned. Its bright core, of
// radius 10 about the centre, kills; spikes or a halo fill the rest.
inline constexpr Picture HomingChaser{"enemies/chaser", 40, 40};

// The fixed shooters: harmless stubby cannons, each filling one cell at most and bolted to the edge
// of it that they fire away from. Shots come out from under the picture, so it is opaque from that
// edge to the muzzle, and at least 16 px thick. When firing, the barrel recoils and its mouth
// glows.
struct ShooterPictures {
  Picture Idle;
  Picture Firing;
};

// On the top edge, with the muzzle at (32, 33).
inline constexpr ShooterPictures DownShooter{{"enemies/shooter_down", 64, 48},
                                             {"enemies/shooter_down_firing", 64, 48}};
// On the right edge, with the muzzle at (30, 24).
inline constexpr ShooterPictures LeftShooter{{"enemies/shooter_left", 64, 48},
                                             {"enemies/shooter_left_firing", 64, 48}};
// On the left edge, with the muzzle at (34, 24).
inline constexpr ShooterPictures RightShooter{{"enemies/shooter_right", 64, 48},
                                              {"enemies/shooter_right_firing", 64, 48}};
// On the bottom edge, with the muzzle at (32, 13).
inline constexpr ShooterPictures UpShooter{{"enemies/shooter_up", 64, 48},
                                           {"enemies/shooter_up_firing", 64, 48}};

// The aiming shooter, harmless itself: two layers that turn about (40, 24), with no mount.

// A barrel about 16 px thick, from the pivot to the muzzle at (78, 24).
inline constexpr ShooterPictures AimingGun{{"enemies/aiming_gun", 80, 48},
                                           {"enemies/aiming_gun_firing", 80, 48}};
// Over the barrel: a ball of radius about 22 around the pivot, with an eye on its right.
inline constexpr Picture AimingBody{"enemies/aiming_body", 80, 48};

// Every shooter's shot: a bright ball that fills the picture and is never turned. All of it kills.
inline constexpr Picture Shot{"enemies/shot", 16, 16};

// Where a shot ends: square frames side by side, each drawn about its centre, of a harmless burst
// that swells and fades to almost nothing.
inline constexpr int ExplosionFrameCount = 5;
inline constexpr Picture Explosion{"enemies/explosion", ExplosionFrameCount * 48, 48};

}  // namespace tarn::EnemyArt
