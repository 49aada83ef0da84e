// Every picture of the menus.
#pragma once

#include "bake/bakery.h"

namespace tarn::bake {

void AddMenuArt(Bakery& bakery);

void AddBackground(Bakery& bakery);
void AddBottomRow(Bakery& bakery);
void AddDial(Bakery& bakery);  // of the splash, loading and intro screens
void AddMainMenu(Bakery& bakery);
void AddWorldTable(Bakery& bakery);
void AddTutorial(Bakery& bakery);
void AddPausePanel(Bakery& bakery);
void AddResult(Bakery& bakery);
void AddGallery(Bakery& bakery);

}  // namespace tarn::bake
