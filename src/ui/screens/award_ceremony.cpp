/*
 * Plays a timed sequence from the total of elapsed time: each star shrinks on to its place, then
 * throws sparks and shakes the screen until its time is up, and the badge for a record comes last.
 * Update moves the clock first and then the stamps that have started, while the drawing methods
 * only read the result. Stars and badge share one shake offset and the same falling step.
 */
#include "ui/screens/award_ceremony.h"

#include <utility>

#include "kit/particles/particle_renderer.h"
#include "shell/asset_loader.h"
#include "shell/audio/audio_manager.h"
#include "ui/screens/menu_layout.h"

namespace tarn {
namespace {

constexpr TimeSpan FirstStarStart = 2s;
constexpr TimeSpan StampTime = 600ms;    // to fall, and to shake for what is left of it
constexpr TimeSpan BadgeDelay = 1300ms;  // from the last star's start
constexpr float FallSpeed = 12;          // times its size per second
constexpr int ShakeReach = 3;            // px

constexpr std::array<Vector2, MostStars> StarPositions{{{530, 381}, {640, 381}, {750, 381}}};
constexpr Vector2 BadgePosition{825, 516};
constexpr float BadgeOpacity = 0.8f;

// Gives 2 s, 2.6 s and 3.2 s for the first three stars, so one star's time ends as the next
// begins.
constexpr TimeSpan StarStart(int index) { return FirstStarStart + index * StampTime; }

ParticleEffect StarEffect() {
  const Texture2D& glow = AssetLoader::ParticleTextureA;
  constexpr OpacityLine FadeOut{0.5f, 0};
  const EmitterDef spark{.Circle = EmitterCircle{.Radius = 20},
                         .Budget = 30,
                         .Lifetime = 0.4f,
                         .ReleaseQuantity = 30,
                         .Speed = {100, 200},
                         .Scale = {15, 25},
                         .Red = 0.92f,
                         .Green = 0.92f,
                         .Blue = 0.4f,
                         .Texture = &glow,
                         .Modifiers = {FadeOut}};
  const EmitterDef flash{.Circle = EmitterCircle{.Radius = 35},
                         .Budget = 12,
                         .Lifetime = 0.4f,
                         .ReleaseQuantity = 12,
                         .Speed = {50, 100},
                         .Scale = 64,
                         .Red = 0.95f,
                         .Green = 0.95f,
                         .Blue = 0.4f,
                         .Texture = &glow,
                         .Modifiers = {ScaleCurve{35, 0.1f, 70, 0}, FadeOut}};
  return {spark, flash};
}

void DrawStamp(SpriteBatch& batch, const SharedTexture& texture, Vector2 centre, float scale,
               Color tint = Color::White) {
  batch.Draw(texture, centre, {.Tint = tint, .Origin = MiddleOf(texture), .Scale = Vector2(scale)});
}

}  // namespace

// Reports the state before the step, so the frame that reaches the final size still counts as
// falling. That step may overshoot, say from 1.1 to 0.8, and the next call sets the scale to
// exactly 1. The fall from 5 to 1 at 12 per second takes about 0.33 s, which leaves some 0.27 s of
// the stamp time for shaking.
bool AwardCeremony::Stamp::Fall(float seconds) {
  const bool isFalling = Scale > 1;
  Scale = isFalling ? Scale - FallSpeed * seconds : 1;
  return isFalling;
}

AwardCeremony::AwardCeremony(int starCount, bool isNewRecord)
    : starCount_(starCount), isNewRecord_(isNewRecord), starEffect_(StarEffect()) {}

void AwardCeremony::Update(const GameTime& time) {
  const float seconds = time.ElapsedSeconds();
  elapsed_ += time.Elapsed;
  // Start times rise with the index, so the loop can end at the first star that is not yet due.
  for (int i = 0; i < starCount_ && elapsed_ >= StarStart(i); ++i) UpdateStar(i, seconds);
  if (IsBadgeRevealed()) UpdateBadge(seconds);
  starEffect_.Update(seconds);
}

void AwardCeremony::UpdateStar(int index, float seconds) {
  Stamp& star = stars_[index];
  // Fall comes first in the test so that it runs in every frame, also after the star's time is up.
  // What follows is repeated in each frame between landing and that end.
  if (star.Fall(seconds) || elapsed_ > StarStart(index) + StampTime) return;
  starEffect_.Trigger(StarPositions[index]);
  Jolt();
  // The exchange sets the mark and returns the old one, so the sound plays once although this line
  // is reached many times.
  if (!std::exchange(star.HasLanded, true)) AudioManager::PlayStarSound();
}

void AwardCeremony::UpdateBadge(float seconds) {
  if (badge_.Scale <= 1 && elapsed_ < BadgeStart() + StampTime) Jolt();
  // Exact equality works because Fall assigns 1 itself after the fall. An overshoot is put right
  // at the end of one update, and the sound then follows in the next.
  if (badge_.Scale == 1 && !std::exchange(badge_.HasLanded, true)) AudioManager::PlayRecordSound();
  badge_.Fall(seconds);
}

void AwardCeremony::Jolt() {
  shake_.x = static_cast<float>(shakeRandom_.Next(-ShakeReach, ShakeReach));
  shake_.y = static_cast<float>(shakeRandom_.Next(-ShakeReach, ShakeReach));
}

bool AwardCeremony::IsBadgeRevealed() const { return isNewRecord_ && elapsed_ >= BadgeStart(); }

// With three stars this is 3.2 s + 1.3 s = 4.5 s. With none the index is -1, which gives 1.4 s +
// 1.3 s = 2.7 s.
TimeSpan AwardCeremony::BadgeStart() const { return StarStart(starCount_ - 1) + BadgeDelay; }

// The burst lies under the star that landed last, and over those before it.
void AwardCeremony::DrawStars(SpriteBatch& batch) const {
  for (int i = 0; i < starCount_ && elapsed_ > StarStart(i); ++i) {
    // The bound keeps the last star from reading past the array. Stars beyond the count are never
    // updated and so never count as landed.
    const bool nextHasLanded = i + 1 < MostStars && stars_[i + 1].HasLanded;
    if (stars_[i].HasLanded && !nextHasLanded) DrawParticles(batch, starEffect_);
    DrawStamp(batch, AssetLoader::FullStarTexture, StarPositions[i], stars_[i].Scale);
  }
}

void AwardCeremony::DrawBadge(SpriteBatch& batch) const {
  if (!IsBadgeRevealed()) return;
  DrawStamp(batch, AssetLoader::NewRecordTexture, BadgePosition, badge_.Scale,
            Color::White * BadgeOpacity);
}

}  // namespace tarn
