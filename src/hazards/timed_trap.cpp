/*
 * Runs a trap through a repeating cycle of warnings and switches, all driven by one countdown.
 * Each update lowers the countdown, compares it with fixed windows to choose the sound, the
 * animation and the deadly state, and then starts it again once it has run out. The alternate
 * design swaps the two halves of the cycle.
 */
#include "hazards/timed_trap.h"

#include "kit/content/content_manager.h"
#include "shell/audio/audio_manager.h"
#include "stage/placement.h"

namespace tarn {
namespace {

// The countdown starts half a period early, so that nothing changes while the player arrives.
constexpr TimeSpan Period = 5s;
constexpr TimeSpan HalfPeriod = Period / 2;
// The countdown starts at 7.5 s, and the first warning comes at 5.5 s, so the first 2 s pass
// without a change.
constexpr TimeSpan FirstPeriod = Period + HalfPeriod;

constexpr TimeSpan WarningTime = 500ms;         // before each change
constexpr TimeSpan SoundTime = 100ms;           // after each change
constexpr TimeSpan AlternateSoundTime = 200ms;  // after an alternate trap turns deadly

OwnedStrip LoadStrip(Stage& stage, std::string_view spriteSet, const TrapArt::Strip& strip) {
  return std::make_unique<SpriteAnimation>(
      stage.Content.LoadTexture(TrapArt::AssetName(spriteSet, strip)), strip.FrameTime,
      strip.IsLooping, strip.FrameCount);
}

}  // namespace

TimedTrap::TimedTrap(Stage& stage, Vector2 bottomCentre, std::string_view spriteSet, Design design)
    : design_(design),
      position_(bottomCentre),
      stillAnimation_(LoadStrip(stage, spriteSet,
                                design.Alternate ? TrapArt::SafeStill : TrapArt::DeadlyStill)),
      activateAnimation_(LoadStrip(stage, spriteSet, TrapArt::Activate)),
      deactivateAnimation_(LoadStrip(stage, spriteSet, TrapArt::Deactivate)),
      activateWarningAnimation_(LoadStrip(stage, spriteSet, TrapArt::ActivateWarning)),
      deactivateWarningAnimation_(LoadStrip(stage, spriteSet, TrapArt::DeactivateWarning)),
      countdown_(FirstPeriod) {
  playback_.Play(*stillAnimation_);
}

Rectangle TimedTrap::BoundingRectangle() const {
  constexpr Rectangle Frame{0, 0, TrapArt::FrameWidth, TrapArt::FrameHeight};
  // Moving the box after rounding shifts it by whole pixels and leaves its size alone.
  return RoundedAround(position_, FromBottomCentre(Frame)).Moved(0, design_.HitBoxInset);
}

void TimedTrap::Update(const GameTime& time) {
  countdown_ -= time.Elapsed;

  const TimeSpan firstSoundTime = design_.Alternate ? AlternateSoundTime : SoundTime;
  // The countdown falls, so the time after a change lies below its mark: 4.9 s to 5 s and 2.4 s to
  // 2.5 s for a plain trap.
  if (IsBetween(Period - firstSoundTime, Period) || IsBetween(HalfPeriod - SoundTime, HalfPeriod)) {
    AudioManager::PlaySound(TrapSound);
  }

  // Says whether the trap is deadly while the countdown runs from 5 s to 2.5 s. A plain trap is
  // harmless then and deadly from 2.5 s to 0; an alternate one is the reverse.
  const bool isDeadlyFirst = design_.Alternate;
  if (IsBetween(Period, Period + WarningTime)) WarnOf(isDeadlyFirst);
  if (IsBetween(HalfPeriod + WarningTime, Period)) SwitchTo(isDeadlyFirst);
  if (IsBetween(HalfPeriod, HalfPeriod + WarningTime)) WarnOf(!isDeadlyFirst);
  if (IsBetween(WarningTime, HalfPeriod)) SwitchTo(!isDeadlyFirst);
  if (IsBetween(0s, WarningTime)) WarnOf(isDeadlyFirst);

  // Starts again at 5 s and not at 7.5 s, so the longer lead-in happens once.
  if (countdown_ < 0s) countdown_ = Period;
  // Covers the lead-in above 5 s, which no switch reaches: it has the state of the cycle's second
  // half, so a plain trap is deadly from its first update.
  if (countdown_ > Period) isActive_ = !isDeadlyFirst;
}

bool TimedTrap::IsBetween(TimeSpan low, TimeSpan high) const {
  // Both ends are excluded, so a countdown of exactly 5 s, as just after a restart, matches no
  // window, and the trap keeps its state until the next update.
  return low < countdown_ && countdown_ < high;
}

// Changes the animation alone; the trap stays as deadly or harmless as it was until SwitchTo is
// called.
void TimedTrap::WarnOf(bool active) {
  playback_.Play(active ? *activateWarningAnimation_ : *deactivateWarningAnimation_);
}

void TimedTrap::SwitchTo(bool active) {
  isActive_ = active;
  playback_.Play(active ? *activateAnimation_ : *deactivateAnimation_);
}

void TimedTrap::Draw(const GameTime& time, SpriteBatch& batch) {
  playback_.Draw(time, batch, position_);
}

}  // namespace tarn
