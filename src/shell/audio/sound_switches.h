// What the music and sound buttons of the main menu and the pause panel do.
#pragma once

#include <string_view>

namespace tarn {

// Starts or stops the screen's background loop and saves the setting. While the system's own
// music is playing it asks about that instead.
void ToggleMusic(std::string_view backgroundLoop);

void ToggleSound();

}  // namespace tarn
