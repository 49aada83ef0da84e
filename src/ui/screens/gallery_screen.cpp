/*
 * Shows a fixed table of pictures under a title, with one button that leads back and one that
 * opens a link. Touches count only once the screen has faded in. Painting draws the buttons first,
 * then the pictures in table order, and the banner over them.
 */
#include "ui/screens/gallery_screen.h"

#include "ui/screens/outside_links.h"
#include "ui/screens/view_names.h"

namespace tarn {
namespace {

constexpr TimeSpan GlitchDelay = 5s;
constexpr int TitleCentreY = 122;  // px
constexpr int LinkLeft = 970;      // px

constexpr ButtonLook LinkLook{AssetLoader::GalleryLinkButtonTexture,
                              AssetLoader::GalleryLinkButtonPressedTexture};

struct Hanging {
  int Texture;  // of GalleryPictureTextures
  Vector2 Position;
  SpriteEffects Effects = SpriteEffects::None;
};

// The order here is the drawing order, so a later entry covers an earlier one where they overlap.
// A texture may hang more than once: 12 serves both sides, mirrored on the right.
constexpr Hanging Hangings[] = {
    // The emblem and the exhibits.
    {0, {578, 296}},
    {1, {250, 296}},
    {2, {789, 299}},
    {3, {223, 482}},
    {4, {763, 482}},
    {5, {454, 630}},
    // Their headings.
    {6, {241, 246}},
    {7, {757, 247}},
    {8, {502, 582}},
    {9, {272, 432}},
    {10, {798, 432}},
    // The dividers.
    {11, {631, 211}},
    {11, {631, 472}},
    {12, {340, 366}},
    {12, {722, 366}, SpriteEffects::FlipHorizontally},
};

}  // namespace

GalleryScreen::GalleryScreen()
    : CanvasScreen(GlitchDelay),
      back_(BottomLeft(BackLook.Normal), [this] { GoBack(); }),
      link_(PlacedAt(LinkLook.Normal, LinkLeft, BottomRowTop),
            [this] { OpenGalleryLink(Director->GetPlatform()); }) {}

void GalleryScreen::HandleInput(const InputSnapshot& input) {
  if (IsFullyShown() && WasBackPressed(input)) Close();
  // Called during the fade as well, because the group clears the pressed state of its buttons even
  // when it is not listening.
  buttons_.HandleInput(input.Touches, IsFullyShown());
}

// The view that is reported is the menu being returned to.
void GalleryScreen::GoBack() {
  Close();
  SendScreenView(MainMenuViewName);
}

void GalleryScreen::Paint(ScreenCanvas& canvas, const GameTime&) {
  canvas.DrawButton(back_, BackLook);
  canvas.DrawButton(link_, LinkLook);
  for (const Hanging& hanging : Hangings) {
    canvas.Draw(AssetLoader::GalleryPictureTextures[hanging.Texture], hanging.Position,
                {.Effects = hanging.Effects});
  }
  canvas.DrawBanner(AssetLoader::GalleryTitleTexture, TitleCentreY);
}

}  // namespace tarn
