// The game's marks: its name, whose A is a mountain with a crystal under it, and its round emblem.
#pragma once

#include "bake/paint/canvas.h"

namespace tarn::bake {

// Centred on `foot`, and standing on it. The height is that of the mountain.
void Wordmark(Canvas& canvas, Vector2 foot, float height);

void Emblem(Canvas& canvas, Vector2 centre, float radius);

}  // namespace tarn::bake
