// What of a level is drawn in front of what. Each draws into a batch that is open in level pixels.
#pragma once

#include "level/level.h"

namespace tarn {

// Casts no shadow, and takes that of the other two.
void DrawBackWall(const Level& level, SpriteBatch& batch);

// The foreground.
void DrawBehindBlood(Level& level, const GameTime& time, SpriteBatch& batch);
void DrawOverBlood(Level& level, const GameTime& time, SpriteBatch& batch);

}  // namespace tarn
