// Everything seen inside a level, apart from the runner.
#pragma once

#include "bake/bakery.h"

namespace tarn::bake {

inline constexpr Vector2 TileMiddle{32, 24};

void AddWorldArt(Bakery& bakery);

// Pictures that are textures of their own.
void AddCollectible(Bakery& bakery);
void AddParticles(Bakery& bakery);
void AddShooters(Bakery& bakery);
void AddTraps(Bakery& bakery);

// Each of these paints its cells on the sheet that its argument names.
void PaintWall(Canvas& layerSheet);
void PaintLights(Canvas& shadeSheet);

void PaintTerrain(Canvas& tileSheet);
void PaintBelts(Canvas& tileSheet);
void PaintLasers(Canvas& tileSheet);

void PaintChargers(Canvas& entitySheet);
void PaintRovers(Canvas& entitySheet);
void PaintSpikes(Canvas& entitySheet);
void PaintPlatforms(Canvas& entitySheet);

void PaintSaws(Canvas& hazardSheet);
void PaintTurrets(Canvas& hazardSheet);

void PaintLamps(Canvas& objectSheet);
void PaintFittings(Canvas& objectSheet);
void PaintLaunchPads(Canvas& objectSheet);

}  // namespace tarn::bake
