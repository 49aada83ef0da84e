// Stamps a result's stars on to the screen one by one, and then the badge for a new best time.
#pragma once

#include <array>

#include "kit/graphics/sprite_batch.h"
#include "kit/particles/particle_effect.h"
#include "shell/prelude.h"
#include "ui/screens/star_rating.h"

namespace tarn {

class AwardCeremony {
 public:
  // Needs the shared art.
  AwardCeremony(int starCount, bool isNewRecord);

  TimeSpan Elapsed() const { return elapsed_; }

  // px by which the screen is displaced. It stays at its last value.
  Vector2 Shake() const { return shake_; }

  void Update(const GameTime& time);
  void DrawStars(SpriteBatch& batch) const;
  void DrawBadge(SpriteBatch& batch) const;

 private:
  struct Stamp {
    float Scale = 5;
    bool HasLanded = false;

    // Returns whether it is still on its way down.
    bool Fall(float seconds);
  };

  void UpdateStar(int index, float seconds);
  void UpdateBadge(float seconds);
  void Jolt();
  bool IsBadgeRevealed() const;
  TimeSpan BadgeStart() const;

  int starCount_;
  bool isNewRecord_;
  TimeSpan elapsed_{};
  std::array<Stamp, MostStars> stars_;
  Stamp badge_;
  ParticleEffect starEffect_;
  Random shakeRandom_;
  Vector2 shake_{};
};

}  // namespace tarn
