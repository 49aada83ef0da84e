// What an entity may see and do of the level it lives in.
#pragma once

#include "stage/player_view.h"
#include "stage/tile.h"

namespace tarn {

class Stage {
 public:
  static constexpr TimeSpan NormalShakeTime = 250ms;

  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  ContentManager& Content;
  physics::World& World;
  const int LevelIndex;

  TileGrid Grid;
  Vector2 CameraPosition{};  // top left of the view
  bool IsCleared = false;
  TimeSpan DeathTime{};
  bool CrawlerKill = false;  // the killer touched the player low down, which moves the cut

  bool IsShaking = false;
  int ShakeAmplitude = 5;                // px
  TimeSpan ShakeTime = NormalShakeTime;  // what is left, or how long the next shake lasts

  int WidthInTiles() const { return Grid.Columns(); }
  int HeightInTiles() const { return Grid.Rows(); }

  // Solid to the left and right of the grid, open above and below it.
  TileKind GetTileKind(int column, int row) const;
  static constexpr Rectangle GetTileBounds(int column, int row) {
    return {column * Tile::Width, row * Tile::Height, Tile::Width, Tile::Height};
  }

  // Not while the level is being built: the start tile may not have been read yet.
  virtual const PlayerView& GetPlayerView() const = 0;

  // The one way to die. The velocity, in simulation units, is what the ragdoll starts with.
  virtual void KillPlayer(Vector2 velocity, DeathKind kind) = 0;

 protected:
  Stage(ContentManager& content, physics::World& world, int levelIndex)
      : Content(content), World(world), LevelIndex(levelIndex) {}
  ~Stage() = default;
};

}  // namespace tarn
