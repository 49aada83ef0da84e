// Animation strips for entities that move about in their lists.
#pragma once

#include <memory>

#include "shell/animation/sprite_animation.h"

namespace tarn {

// On the heap, because a playback borrows its strip and needs it to stay where it is.
using OwnedStrip = std::unique_ptr<const SpriteAnimation>;

inline OwnedStrip MakeStrip(const Texture2D& sheet, Rectangle firstFrame, int frameCount,
                            float frameTime, bool isLooping) {
  return std::make_unique<SpriteAnimation>(sheet, frameTime, isLooping, firstFrame.Width,
                                           firstFrame.Height, firstFrame.X, firstFrame.Y,
                                           frameCount);
}

}  // namespace tarn
