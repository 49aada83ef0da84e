/*
 * Assigns painters to the world's pictures: each shared sheet gets a list of painters that fill it
 * between them, and functions that add pictures of their own follow.
 */
#include "bake/world/world_art.h"

#include <vector>

#include "shell/art/world_assets.h"

namespace tarn::bake {

void AddWorldArt(Bakery& bakery) {
  const auto addSheet = [&](const Picture& sheet, const std::vector<Painter>& painters) {
    // The list is copied into the painter, as the reference is to a temporary. Its members run in
    // order on one canvas, so a later one covers an earlier one wherever they overlap.
    bakery.Paint(sheet, [painters](Canvas& canvas) {
      for (const Painter& paint : painters) paint(canvas);
    });
  };
  addSheet(WorldAssets::LayerSheet, {PaintWall});
  addSheet(WorldAssets::ShadeSheet, {PaintLights});
  addSheet(WorldAssets::TileSheet, {PaintTerrain, PaintBelts, PaintLasers});
  addSheet(WorldAssets::EntitySheet, {PaintChargers, PaintRovers, PaintSpikes, PaintPlatforms});
  addSheet(WorldAssets::HazardSheet, {PaintSaws, PaintTurrets});
  addSheet(WorldAssets::ObjectSheet, {PaintLamps, PaintFittings, PaintLaunchPads});

  AddCollectible(bakery);
  AddParticles(bakery);
  AddShooters(bakery);
  AddTraps(bakery);
}

}  // namespace tarn::bake
