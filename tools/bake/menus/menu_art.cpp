/*
 * Hands the bakery to each group of menu pictures in turn, then adds the application icon, which
 * is the round emblem alone.
 */
#include "bake/menus/menu_art.h"

#include "bake/menus/logo.h"
#include "shell/art/menu_assets.h"

namespace tarn::bake {

void AddMenuArt(Bakery& bakery) {
  AddBackground(bakery);
  AddBottomRow(bakery);
  AddDial(bakery);
  AddMainMenu(bakery);
  AddWorldTable(bakery);
  AddTutorial(bakery);
  AddPausePanel(bakery);
  AddResult(bakery);
  AddGallery(bakery);
  bakery.Paint(ApplicationIcon, [](Canvas& canvas) { Emblem(canvas, canvas.Centre(), 122); });
}

}  // namespace tarn::bake
