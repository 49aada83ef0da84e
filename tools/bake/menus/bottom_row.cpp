// The buttons along the bottom of the screens.
#include "bake/menus/menu_art.h"
#include "bake/menus/widgets.h"
#include "shell/art/menu_assets.h"

namespace tarn::bake {

void AddBottomRow(Bakery& bakery) {
  using Art = MenuAssets;
  // The picture at rest comes before the pressed one in each of these calls. Swapped, the button
  // would look pressed until it is touched.
  AddButton(bakery, Art::BackButtonTexture, Art::BackButtonPressedTexture, {"BACK", &icons::Left});
  AddButton(bakery, Art::LeaderboardButtonTexture, Art::LeaderboardButtonPressedTexture,
            {"BEST TIMES", &icons::Stopwatch});
  // Rank::Main goes to the three buttons that say NEXT, START and DONE. BACK, BEST TIMES, HELP and
  // RATE leave the rank out.
  AddButton(bakery, Art::ContinueButtonTexture, Art::ContinueButtonPressedTexture,
            {"NEXT", &icons::Right, Rank::Main});
  AddButton(bakery, Art::ProceedButtonTexture, Art::ProceedButtonPressedTexture,
            {"START", &icons::Play, Rank::Main});
  AddButton(bakery, Art::DoneButtonTexture, Art::DoneButtonPressedTexture,
            {"DONE", &icons::Tick, Rank::Main});
  AddButton(bakery, Art::HelpButtonTexture, Art::HelpButtonPressedTexture, {"HELP", &icons::Help});
  AddButton(bakery, Art::RateButtonTexture, Art::RateButtonPressedTexture, {"RATE", &icons::Heart});
  // The rank has to be written out here because the braces are filled in order and the 19 comes
  // after it.
  AddButton(bakery, Art::GalleryLinkButtonTexture, Art::GalleryLinkButtonPressedTexture,
            {"ABOUT CAIRO", &icons::Link, Rank::Plain, 19});
}

}  // namespace tarn::bake
