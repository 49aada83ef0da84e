// The paused picture: the last frame of play, torn like a video tape held still.
#pragma once

#include <array>

#include "kit/core/random.h"
#include "shell/prelude.h"

namespace tarn {

class StripPicture {
 public:
  static constexpr int OffsetCount = 55;

  // For the next pause to start from.
  void Reset();
  void Update(const GameTime& time);

  // The HUD goes between these two. Each begins and ends the batch.
  void DrawFrame(SpriteBatch& batch, const Texture2D& lastFrame);
  void DrawInterference(SpriteBatch& batch);

 private:
  struct Motion {
    std::array<float, OffsetCount> Offsets{};  // px to the right
    float Flash = 1;                           // opacity
    float BandHeight = 250;                    // px
  };

  Motion motion_;
  Random random_;
};

}  // namespace tarn
