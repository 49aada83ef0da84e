// tarn-bake DIRECTORY [FILTER]: makes the game's content, or the part whose names contain FILTER.
#include <exception>
#include <iostream>

#include "bake/bakery.h"
#include "bake/menus/menu_art.h"
#include "bake/runner/runner_art.h"
#include "bake/screen/screen_art.h"
#include "bake/sound/sounds.h"
#include "bake/world/world_art.h"

int main(int argc, char** argv) {
  using namespace tarn::bake;
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: tarn-bake DIRECTORY [FILTER]\n";
    // The exit code is 2 for a wrong call and 1 for a bake that failed.
    return 2;
  }
  try {
    Bakery bakery;
    sound::AddMusic(bakery);
    sound::AddEffects(bakery);
    AddFonts(bakery);
    AddOverlays(bakery);
    AddHud(bakery);
    AddWorldArt(bakery);
    AddRunnerArt(bakery);
    AddMenuArt(bakery);
    // Comes after all the Add calls and before Run, so a missing painter stops the bake before a
    // file is written.
    bakery.RequireSharedTextures();
    // The empty filter is found in every name, so all jobs run.
    bakery.Run(argv[1], argc == 3 ? argv[2] : "");
  } catch (const std::exception& error) {
    std::cerr << "tarn-bake: " << error.what() << '\n';
    return 1;
  }
}
