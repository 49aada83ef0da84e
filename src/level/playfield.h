// Where levels are played, one after another: everything that outlives an attempt, short of the UI.
#pragma once

#include <memory>
#include <vector>

#include "level/level.h"
#include "level/level_renderer.h"
#include "level/strip_picture.h"

namespace tarn {

// Needs a director whose content is loaded, and all the shared art.
class Playfield {
 public:
  explicit Playfield(ScreenDirector& director);
  Playfield(const Playfield&) = delete;
  Playfield& operator=(const Playfield&) = delete;
  ~Playfield();

  // Each replaces the level, and references to the old one go stale. A bad file throws
  // ContentError, after which there may be no level.
  void Load(int levelIndex);
  void Load(LevelFiles files, int levelIndex);

  // The same level again, with the blood and the marked killers of the attempts so far.
  void Retry();

  // Throws std::logic_error without a level.
  Level& GetLevel() const;

  const physics::World& GetWorld() const { return world_; }
  std::span<const ParticleEffect> OldBlood() const { return oldBlood_; }  // oldest first

  // Both add up over all attempts at all levels played here.
  TimeSpan LevelTime() const { return levelTime_; }
  int RetryCount() const { return retryCount_; }

  // The level is cleared and the celebration is over.
  bool IsFinished() const { return GetLevel().ClearCountdown() <= 0s; }

  // One step of the physics, then one update of the level.
  void Update(const GameTime& time, const PlayInput& input);

  // The level and the HUD, into the director's scene target.
  void Draw(const GameTime& time);

  // In place of those two while play is paused: the last frame, torn into strips, and the HUD.
  void UpdateStripOffsets(const GameTime& time);
  void DrawStripBackground();
  void ResetStripOffsets() { stripPicture_.Reset(); }  // when play resumes

 private:
  void Build(int levelIndex);
  void Release();
  void KeepBlood(ParticleEffect blood);
  void RefreshTimeText();
  void DrawHud();

  ScreenDirector& director_;
  physics::World world_;
  PlayEffects effects_;
  LevelRenderer renderer_;
  StripPicture stripPicture_;
  std::vector<ParticleEffect> oldBlood_;
  LevelFiles files_;
  std::unique_ptr<Level> level_;

  TimeSpan levelTime_{};
  TextBuilder timeText_{10};
  int retryCount_ = 0;
};

}  // namespace tarn
