// The worn-monitor look of every picture: a vignette, a sweeping band, and colours that slip.
#pragma once

#include "kit/core/random.h"
#include "shell/prelude.h"

namespace tarn {

class GlitchOverlay {
 public:
  static constexpr TimeSpan JitterPeriod = 10s;

  // Counts down, and the colours slip in its last 250 ms. Screens set it to place the next burst.
  TimeSpan JitterTimer{};

  // Needs the early assets.
  void Initialize();
  void Update(const GameTime& time);

  // Both begin and end the batch.
  void Draw(SpriteBatch& batch) const;
  void DrawNoise(SpriteBatch& batch);

 private:
  void MoveBand(const GameTime& time);
  void UpdateJitter(const GameTime& time);

  Random jitterRandom_;
  Random noiseRandom_;
  bool jitterApplied_ = false;
  float bandY_ = 0;
  float centreScale_ = 0;
};

}  // namespace tarn
