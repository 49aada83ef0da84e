#include "bake/world/world_art.h"

#include "shell/art/enemy_art.h"
#include "shell/art/trap_art.h"

namespace tarn::bake {

void AddWorldArt(Bakery& bakery) {
  using namespace EnemyArt;
  AddParticles(bakery);
  for (const auto& gun : {DownShooter, LeftShooter, RightShooter, UpShooter, AimingGun}) {
    bakery.StandIn(gun.Idle);
    bakery.StandIn(gun.Firing);
  }
  for (const auto& picture : {HomingChaser, AimingBody, Shot, Explosion}) bakery.StandIn(picture);
  for (const auto set : TrapArt::Sets) {
    for (const auto& strip : TrapArt::Strips) {
      bakery.StandIn({TrapArt::AssetName(set, strip), strip.FrameCount * TrapArt::FrameWidth,
                      TrapArt::FrameHeight});
    }
  }
}

}  // namespace tarn::bake
