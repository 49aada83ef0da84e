// Writes a track to a sound file.
#pragma once

#include <string>

#include "bake/sound/track.h"

namespace tarn::bake::sound {

// Both throw std::runtime_error.
void SaveWav(const Track& track, const std::string& file);
void SaveOgg(const Track& track, const std::string& file);

}  // namespace tarn::bake::sound
