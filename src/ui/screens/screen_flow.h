// The two moves between the menus and play. Each replaces all screens, behind a loading screen.
#pragma once

#include "shell/screens/screen_base.h"

namespace tarn {

// Stops the menus' music, and loads the world's first level under its intro. Worlds count from 0.
void StartWorld(const ScreenBase& from, int world);

// The main menu, with the world table on top of it. Page 0 shows the first world.
void LoadWorldTable(const ScreenBase& from, int page);

// Stops the song of the play or result screen, if music is on.
void StopSong();

}  // namespace tarn
