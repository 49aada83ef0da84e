// Draws a ragdoll as one sprite on each of its bodies.
#pragma once

#include "kit/graphics/sprite_batch.h"
#include "player/ragdoll.h"

namespace tarn {

// Of a figure split lengthwise, only the near half.
void DrawRagdollParts(SpriteBatch& batch, const Ragdoll& ragdoll, SpriteEffects flip);

// Nothing, unless the figure is split lengthwise.
void DrawRagdollFarHalf(SpriteBatch& batch, const Ragdoll& ragdoll, SpriteEffects flip);

}  // namespace tarn
