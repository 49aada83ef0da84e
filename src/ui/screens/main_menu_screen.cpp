/*
 * Runs the title screen, whose eight touch buttons get their place and action in the constructor.
 * HandleInput passes touches to the button group, and a button's callback then stacks another
 * screen, flips an audio switch or calls one of the functions that lead out of the game. Paint
 * keeps no picture state of its own: in each frame it reads the buttons' bounds and pressed state,
 * the AudioManager switches and the clock that Update advances. Since pictures are placed from the
 * same bounds that take the touches, moving a button in the constructor moves both.
 */
#include "ui/screens/main_menu_screen.h"

#include "shell/audio/audio_manager.h"
#include "shell/audio/sound_switches.h"
#include "shell/data/game_data.h"
#include "ui/screens/gallery_screen.h"
#include "ui/screens/outside_links.h"
#include "ui/screens/view_names.h"
#include "ui/screens/world_select_screen.h"

namespace tarn {
namespace {

using Art = MainMenuAssets;

constexpr TimeSpan GlitchDelay = 2s;
constexpr std::string_view AppInfoPrefixText = "Version ";

// px
constexpr int PlayBaseTop = 280;
constexpr int PlayReach = 75;     // from the hub's centre to the edges of its touch area
constexpr int PlayIconShift = 6;  // a triangle looks centred only when it is not
constexpr int LabelDrop = 80;     // from a round button's centre to its label
constexpr int CornerButtonSink = 2;
constexpr Vector2 LinksLabelPosition{147, 590};
constexpr Vector2 InfoPosition{867, 390};

constexpr float InfoScale = 0.85f;
constexpr float PressedScale = 0.9f;
// At this speed a full turn of the ring takes about 6.3 s.
constexpr float RingSpeed = 1;  // radians/s

// ButtonLook holds references, so a constexpr look can name just textures with static storage.
constexpr ButtonLook MusicOnLook{Art::MenuMusicOnTexture, Art::MenuMusicOnPressedTexture};
constexpr ButtonLook MusicOffLook{Art::MenuMusicOffTexture, Art::MenuMusicOffPressedTexture};
constexpr ButtonLook SoundOnLook{Art::MenuSoundOnTexture, Art::MenuSoundOnPressedTexture};
constexpr ButtonLook SoundOffLook{Art::MenuSoundOffTexture, Art::MenuSoundOffPressedTexture};
constexpr ButtonLook LinkOneLook{Art::MenuLinkOneTexture, Art::MenuLinkOnePressedTexture};
constexpr ButtonLook LinkTwoLook{Art::MenuLinkTwoTexture, Art::MenuLinkTwoPressedTexture};

// A rectangle without size at the hub grows by 75 px each way into a 150 by 150 px square,
// whatever the size of the base picture. Its centre is still the hub, which PaintPlayButton relies
// on.
Rectangle PlayBounds() {
  const Point hub = CentredAcross(Art::MenuPlayBaseTexture, PlayBaseTop).Center();
  return Rectangle{hub.X, hub.Y}.Inflated(PlayReach, PlayReach);
}

SpriteStyle ShrunkWhilePressed(const TouchButton& button) {
  return {.Scale = Vector2(button.IsPressed() ? PressedScale : 1)};
}

// Only the face shrinks under a finger; the back and the label keep their size, so the button
// seems to be pushed in.
void PaintRoundButton(ScreenCanvas& canvas, const TouchButton& button, const SharedTexture& face,
                      const SharedTexture& label) {
  const Point centre = button.Bounds().Center();
  canvas.DrawAround(Art::MenuButtonBackTexture, centre);
  canvas.DrawAround(face, centre, ShrunkWhilePressed(button));
  // The drop is measured to the label's top edge: a button centred at y 540 has its label start at
  // 620.
  canvas.Draw(label, HungFrom(label, {centre.X, centre.Y + LabelDrop}));
}

}  // namespace

// The callbacks read Director when they run, not here. They hold this, so the screen must stay at
// one address while its buttons live. The two switches take their bounds from the "on" pictures,
// and the "off" pictures are drawn into those same bounds.
MainMenuScreen::MainMenuScreen()
    : CanvasScreen(GlitchDelay),
      play_(PlayBounds(), [this] { OpenWorldTable(); }),
      gameCenter_(CentredAcross(Art::MenuGameCenterButtonTexture, 539),
                  [this] { OpenAchievements(Director->GetPlatform()); }),
      rate_(PlacedAt(Art::MenuRateButtonTexture, 414, 474),
            [this] { OpenStoreRating(Director->GetPlatform()); }),
      gallery_(PlacedAt(Art::MenuGalleryButtonTexture, 750, 474), [this] { OpenGallery(); }),
      music_(PlacedAt(MusicOnLook.Normal, 960, 600), [] { ToggleMusic(MenuLoopSound); }),
      sound_(PlacedAt(SoundOnLook.Normal, 1060, 600), ToggleSound),
      linkOne_(PlacedAt(LinkOneLook.Normal, 150, 620),
               [this] { OpenLinkOne(Director->GetPlatform()); }),
      linkTwo_(PlacedAt(LinkTwoLook.Normal, 230, 620),
               [this] { OpenLinkTwo(Director->GetPlatform()); }) {}

void MainMenuScreen::LoadContent() {
  CanvasScreen::LoadContent();
  infoText_ = std::string(AppInfoPrefixText) + GameData::AppInfoText;
  if (AudioManager::MusicEnabled) AudioManager::PlayLoop(MenuLoopSound);
}

void MainMenuScreen::Update(const GameTime& time, bool otherScreenHasFocus,
                            bool coveredByOtherScreen) {
  CanvasScreen::Update(time, otherScreenHasFocus, coveredByOtherScreen);
  // Counts on whether or not another screen covers this one, so the ring's angle follows all the
  // updates since the start.
  runningTime_ += time.ElapsedSeconds();
}

void MainMenuScreen::HandleInput(const InputSnapshot& input) {
  PlayerIndex player{};
  if (input.WasButtonPressed(Buttons::Back, OwnerPlayer, &player)) OnCancel(player);
  buttons_.HandleInput(input.Touches, IsFullyShown());
}

// The menu is not removed, so the table lies on top of it: the same pair that LoadWorldTable
// builds.
void MainMenuScreen::OpenWorldTable() {
  Director->AddScreen(std::make_unique<WorldSelectScreen>(0), PlayerIndex::One);
  SendScreenView(WorldTableViewName);
}

void MainMenuScreen::OpenGallery() {
  Director->AddScreen(std::make_unique<GalleryScreen>(), OwnerPlayer);
  SendScreenView(GalleryViewName);
}

void MainMenuScreen::Paint(ScreenCanvas& canvas, const GameTime&) {
  canvas.DrawCentredAcross(Art::MenuTitleTexture, Art::TitleTop);
  PaintPlayButton(canvas);
  PaintRoundButton(canvas, rate_, Art::MenuRateButtonTexture, Art::MenuRateLabelTexture);
  PaintRoundButton(canvas, gameCenter_, Art::MenuGameCenterButtonTexture,
                   Art::MenuGameCenterLabelTexture);
  PaintRoundButton(canvas, gallery_, Art::MenuGalleryButtonTexture, Art::MenuGalleryLabelTexture);
  PaintCornerButtons(canvas);
  // This goes straight to the batch for the sake of its scale, so it must pass the fade colour
  // itself; otherwise the text would stay put while the rest fades.
  canvas.Batch().DrawString(AssetLoader::MenuFont, infoText_, InfoPosition,
                            {.Tint = canvas.FadeColor, .Scale = InfoScale});
}

// The layers go from back to front, and the overlay must come last to lie over the icon. The base
// is placed by its top and the others by the hub, which agree because PlayBounds derives the hub
// from that same top.
void MainMenuScreen::PaintPlayButton(ScreenCanvas& canvas) const {
  const Point hub = play_.Bounds().Center();
  canvas.DrawCentredAcross(Art::MenuPlayBaseTexture, PlayBaseTop);
  canvas.DrawAround(Art::MenuPlayRingTexture, hub, {.Rotation = runningTime_ * RingSpeed});
  canvas.DrawAround(Art::MenuPlayIconTexture, {hub.X + PlayIconShift, hub.Y},
                    ShrunkWhilePressed(play_));
  canvas.DrawAround(Art::MenuPlayOverlayTexture, hub);
}

void MainMenuScreen::PaintCornerButtons(ScreenCanvas& canvas) const {
  // The look is chosen anew in each frame, so a switch flipped elsewhere, as on the pause panel,
  // shows here without any notice.
  canvas.DrawButton(music_, AudioManager::MusicEnabled ? MusicOnLook : MusicOffLook,
                    CornerButtonSink);
  canvas.DrawButton(sound_, AudioManager::SoundEnabled ? SoundOnLook : SoundOffLook,
                    CornerButtonSink);
  canvas.DrawButton(linkOne_, LinkOneLook, CornerButtonSink);
  canvas.DrawButton(linkTwo_, LinkTwoLook, CornerButtonSink);
  canvas.Draw(Art::MenuLinksLabelTexture, LinksLabelPosition);
}

}  // namespace tarn
