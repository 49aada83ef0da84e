/*
 * Runs one level at a time on a physics world, effects and a renderer that are used again for the
 * next. Both loads and a retry go through Build, which releases the old level and makes the new
 * one from the files kept in files_. Update then advances the world and the level, while Draw
 * makes the frame that the paused picture tears.
 */
#include "level/playfield.h"

#include <algorithm>
#include <stdexcept>

#include "level/staging.h"
#include "shell/data/game_data.h"
#include "shell/text/time_text.h"

namespace tarn {
namespace {

constexpr Vector2 WorldGravity{0, 8};        // simulation units per second squared
constexpr float LongestStep = 0.033333335f;  // s; a longer one would pull the ragdoll apart
constexpr std::size_t MostAttemptsOfBlood = 3;

}  // namespace

Playfield::Playfield(ScreenDirector& director)
    : director_(director), world_(WorldGravity), renderer_(director) {
  RefreshTimeText();
}

Playfield::~Playfield() { Release(); }

void Playfield::Load(int levelIndex) {
  // The read finishes before the old level is touched, so one that throws leaves it in place.
  Load(LevelFiles::Read(director_.Content(), levelIndex), levelIndex);
}

void Playfield::Load(LevelFiles files, int levelIndex) {
  files_ = std::move(files);
  oldBlood_.clear();
  Build(levelIndex);
}

void Playfield::Retry() {
  // Build destroys this level, so its blood and kill counts are taken out first.
  Level& lost = GetLevel();
  ++retryCount_;
  if (lost.LevelIndex != RisingFloorLevel) KeepBlood(std::move(lost.LevelEffect));
  std::vector<int> killCounts;
  lost.Entities.ForEachMarkedKiller([&](auto& killer) { killCounts.push_back(killer.KillCount); });

  Build(lost.LevelIndex);

  // The same files give the same killers in the same order.
  auto count = killCounts.begin();
  level_->Entities.ForEachMarkedKiller([&](auto& killer) { killer.KillCount = *count++; });
}

void Playfield::KeepBlood(ParticleEffect blood) {
  for (Emitter& emitter : blood.Emitters) {
    for (ParticleRecord& drop : emitter.Particles()) {
      if (!drop.Resting) drop.Opacity = 0;  // or it would hang in the air
    }
  }
  // At the fourth retry of a level the blood of its first attempt goes.
  if (oldBlood_.size() >= MostAttemptsOfBlood) oldBlood_.erase(oldBlood_.begin());
  oldBlood_.push_back(std::move(blood));
}

void Playfield::Build(int levelIndex) {
  // Must come first: it empties the world and the effects that the new level is built on.
  Release();
  level_ = std::make_unique<Level>(
      files_, levelIndex,
      LevelServices{director_.Content(), world_, effects_, director_.TextBuilders});
}

void Playfield::Release() {
  if (level_) level_->ReleasePhysics();
  level_.reset();
  world_.Clear();
  effects_.Reset();
  stripPicture_.Reset();

  // A level that is left in the instant of a kill must not hand its freeze to the next.
  GameData::LevelEventFreeze = false;
}

Level& Playfield::GetLevel() const {
  if (!level_) throw std::logic_error("no level is loaded");
  return *level_;
}

void Playfield::Update(const GameTime& time, const PlayInput& input) {
  Level& level = GetLevel();
  // Written before this update's time is added below, so the text trails the clock by one update.
  RefreshTimeText();
  // After a hitch of 0.1 s the bodies move on by only 0.033 s, while the level still gets the
  // whole time.
  world_.Step(std::min(time.ElapsedSeconds(), LongestStep));
  level.Update(time, input);
  // The clock stands still once the last collectible is gone or the player is dead.
  if (!level.Entities.Collectibles.empty() && level.GetPlayer().IsAlive) levelTime_ += time.Elapsed;
}

void Playfield::Draw(const GameTime& time) {
  renderer_.Draw(GetLevel(), oldBlood_, time);
  DrawHud();
}

void Playfield::UpdateStripOffsets(const GameTime& time) {
  RefreshTimeText();
  stripPicture_.Update(time);
}

void Playfield::DrawStripBackground() {
  stripPicture_.DrawFrame(director_.GetSpriteBatch(), renderer_.LastFrame());
  DrawHud();
  stripPicture_.DrawInterference(director_.GetSpriteBatch());
}

void Playfield::RefreshTimeText() {
  timeText_.SetLength(0);
  AppendTime(timeText_, levelTime_);
}

void Playfield::DrawHud() {
  const Level& level = GetLevel();
  level.GetHud().Draw(director_.GetSpriteBatch(), level.GetPlayer().IsAlive, timeText_);
}

}  // namespace tarn
