/*
 * Draws a level from back to front in three functions, where the order of the statements decides
 * what covers what. LevelRenderer puts the blood between the second and the third. Tiles are
 * limited to the visible cells, while entities are all asked to draw themselves.
 */
#include "level/level_layers.h"

#include "kit/particles/particle_renderer.h"
#include "level/camera.h"
#include "shell/art/tile_art.h"
#include "shell/asset_loader.h"

namespace tarn {
namespace {

// Reads both grids with the same indices, which works because BuildLevel gives them one size. The
// visitor also gets the cell's upper left corner in level pixels: column 3, row 2 is at 3 and 2
// times the tile size.
template <typename Visit>
void ForEachVisibleCell(const Level& level, Visit visit) {
  const Rectangle cells = VisibleCells(level.CameraPosition, level.Grid);
  for (int row = cells.Top(); row < cells.Bottom(); ++row) {
    for (int column = cells.Left(); column < cells.Right(); ++column) {
      visit(level.Grid.At(column, row), level.LayerGrid.At(column, row),
            Vector2(column, row) * Tile::PixelSize);
    }
  }
}

void DrawWallCells(const Level& level, SpriteBatch& batch) {
  ForEachVisibleCell(level, [&](const Tile& ground, const Tile& wall, Vector2 corner) {
    // A solid ground tile will cover this cell later, so the wall behind it is not worth a sprite.
    // Behind other ground tiles the wall is still drawn.
    const bool isHidden = ground.Source == TileArt::Solid;
    if (wall.IsBlankCell || isHidden) return;
    batch.Draw(AssetLoader::LayerSheet, corner, {.Source = wall.Source});
  });
}

void DrawGroundCells(const Level& level, SpriteBatch& batch) {
  ForEachVisibleCell(level, [&](const Tile& ground, const Tile&, Vector2 corner) {
    if (ground.IsBlankCell) return;
    // The ceiling uses the picture of the floor upside down.
    const auto flip = ground.IsCeiling ? SpriteEffects::FlipVertically : SpriteEffects::None;
    batch.Draw(AssetLoader::TileSheet, corner, {.Source = ground.Source, .Effects = flip});
  });
}

}  // namespace

void DrawBackWall(const Level& level, SpriteBatch& batch) {
  DrawWallCells(level, batch);
  for (const DecorationTile& fitting : level.Entities.DecorationTiles) fitting.DrawBase(batch);
  for (const HangingChain& fan : level.Entities.ChainHazards) fan.DrawWheel(batch);
  // Drawn after the wall but before the foreground, so entities and ground cover these effects.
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
  // Only the first part of the body. It lies under the blood and the ground, and the spinning and
  // rolling hazards below are drawn across it.
  if (!level.GetPlayer().IsAlive) level.GetPlayer().DrawRagdoll(batch);
  ForEachIn(draw, all.SpinningHazards, all.RollingHazards);
}

// The large moving blocks are missing here on purpose of depth: the renderer draws them last of
// all, over the finished frame.
void DrawOverBlood(Level& level, const GameTime& time, SpriteBatch& batch) {
  LevelEntities& all = level.Entities;
  const auto draw = [&](auto& entity) { entity.Draw(time, batch); };

  // Before the ground, so that its tiles cover the part of a glow that reaches into them. The
  // beams come after the ground and the conveyors and stay visible over both.
  for (const LaserEmitter& laser : all.LaserEmitters) laser.DrawHitGlows(batch);
  DrawGroundCells(level, batch);
  ForEachIn(draw, all.ReverseConveyorBlocksA, all.ReverseConveyorBlocksC,
            all.ReverseConveyorBlocksB, all.ConveyorBlocksA, all.ConveyorBlocksC,
            all.ConveyorBlocksB);
  for (const LaserEmitter& laser : all.LaserEmitters) laser.DrawBeams(batch);
  // The second part of the body, in front of the ground and of the blood that DrawForeground has
  // put in between.
  if (!level.GetPlayer().IsAlive) level.GetPlayer().DrawRagdollCut1(batch);
  draw(level.GetPlayer());

  // A chaser flies through the ground, and must not be hidden by it.
  ForEachIn(draw, all.HomingChasers, all.TrackingTurrets, all.LargeOrbitHazards,
            all.SmallOrbitHazards, all.MovingBlocks, all.MirroredMovingBlocks);
}

}  // namespace tarn
