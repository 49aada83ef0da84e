// The kit's everyday value types, brought into the game's namespace.
#pragma once

#include "kit/core/rectangle.h"
#include "kit/core/time.h"
#include "kit/core/vector.h"
#include "kit/graphics/color.h"

namespace kit {
class ContentManager;
class Effect;
class SpriteBatch;
class SpriteFont;
class Texture2D;
}  // namespace kit

namespace tarn {
using namespace kit;
}
