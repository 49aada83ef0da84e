#include "level/level_layers.h"

#include "kit/particles/particle_renderer.h"
#include "level/camera.h"
#include "shell/asset_loader.h"

namespace tarn {
namespace {

void DrawGrid(const TileGrid& grid, Vector2 camera, const Texture2D& sheet,
              SpriteEffects ceilingFlip, SpriteBatch& batch) {
  const Rectangle cells = VisibleCells(camera, grid);
  for (int row = cells.Top(); row < cells.Bottom(); ++row) {
    for (int column = cells.Left(); column < cells.Right(); ++column) {
      const Tile& tile = grid.At(column, row);
      if (tile.IsBlankCell) continue;
      batch.Draw(
          sheet, Vector2(column, row) * Tile::PixelSize,
          {.Source = tile.Source, .Effects = tile.IsCeiling ? ceilingFlip : SpriteEffects::None});
    }
  }
}

}  // namespace

void DrawBackWall(const Level& level, SpriteBatch& batch) {
  DrawGrid(level.LayerGrid, level.CameraPosition, AssetLoader::LayerSheet, SpriteEffects::None,
           batch);
  for (const DecorationTile& fitting : level.Entities.DecorationTiles) fitting.DrawBase(batch);
  for (const HangingChain& fan : level.Entities.ChainHazards) fan.DrawWheel(batch);
  level.GetPlayer().DrawLevelEffects(batch);
  DrawParticles(batch, level.Effects.LaserSparkEffect);
  DrawParticles(batch, level.Effects.LaserShortSparkEffect);
}

void DrawBehindBlood(Level& level, const GameTime& time, SpriteBatch& batch) {
  LevelEntities& all = level.Entities;
  const auto draw = [&](auto& entity) { entity.Draw(time, batch); };

  for (const DecorationTile& fitting : all.DecorationTiles) fitting.DrawOverlay(batch);
  ForEachIn(draw, all.LaunchPads, all.HighLaunchPads, all.ShortChainHazards, all.ChainHazards,
            all.Collectibles);
  ForEachIn(draw, all.FastMovingPlatforms, all.MovingPlatforms, all.PhysicsPlatforms,
            all.PhysicsFallingPlatforms, all.FallingPlatforms);
  ForEachIn(draw, all.DeadlyStrips, all.DeadlyBlocks);
  all.ForEachTrap(draw);
  all.ForEachShooter(draw);
  ForEachIn(draw, all.SpinningPatrollers, all.WallCrawlers, all.SmallChargers, all.LargeChargers,
            all.MediumChargers);
  if (!level.GetPlayer().IsAlive) level.GetPlayer().DrawRagdoll(batch);
  ForEachIn(draw, all.SpinningHazards, all.RollingHazards);
}

void DrawOverBlood(Level& level, const GameTime& time, SpriteBatch& batch) {
  LevelEntities& all = level.Entities;
  const auto draw = [&](auto& entity) { entity.Draw(time, batch); };

  for (const LaserEmitter& laser : all.LaserEmitters) laser.DrawHitGlows(batch);
  DrawGrid(level.Grid, level.CameraPosition, AssetLoader::TileSheet, SpriteEffects::FlipVertically,
           batch);
  ForEachIn(draw, all.ReverseConveyorBlocksA, all.ReverseConveyorBlocksC,
            all.ReverseConveyorBlocksB, all.ConveyorBlocksA, all.ConveyorBlocksC,
            all.ConveyorBlocksB);
  for (const LaserEmitter& laser : all.LaserEmitters) laser.DrawBeams(batch);
  if (!level.GetPlayer().IsAlive) level.GetPlayer().DrawRagdollCut1(batch);
  draw(level.GetPlayer());

  // A chaser flies through the ground, and must not be hidden by it.
  ForEachIn(draw, all.HomingChasers, all.TrackingTurrets, all.LargeOrbitHazards,
            all.SmallOrbitHazards, all.MovingBlocks, all.MirroredMovingBlocks);
}

}  // namespace tarn
