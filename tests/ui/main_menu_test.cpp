/*
 * Drives the main menu with simulated touches and the back button, and reads the outcome from the
 * sounds, links, alerts, usage reports and save count that the headless devices record. The
 * fixture opens the menu and then empties the sound log, so a test's list starts with its own
 * touches. Buttons are mostly found by the picture drawn for them, and each such search runs
 * another frame. Calling Start() within a test begins the game again on the same devices, which
 * shows what was saved.
 */
#include "shell/audio/audio_manager.h"
#include "shell/data/game_data.h"
#include "ui/menu_fixture.h"
#include "ui/screens/gallery_screen.h"
#include "ui/screens/main_menu_screen.h"
#include "ui/screens/outside_links.h"
#include "ui/screens/view_names.h"
#include "ui/screens/world_select_screen.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vector2 OnPlay{640, 390};
constexpr Vector2 OnNothing{50, 50};

class MainMenu : public MenuFixture {
 protected:
  MainMenu() {
    Open<MainMenuScreen>();
    PlayedSounds.clear();
  }
};

TEST_F(MainMenu, AButtonActsOnlyWhenTheFingerIsLiftedOnIt) {
  Press(OnPlay);
  MoveTo(OnPlay + Vector2(74.9f, 0));
  // The button's right edge lies 75 from its centre: x = 714.9 is just inside and x = 715 is
  // already off, so lifting there cancels. The back press that follows adds no sound and leaves
  // the menu on top.
  MoveTo(OnPlay + Vector2(75, 0));
  Release();
  PressBack();
  EXPECT_THAT(PlayedSounds, ElementsAre(PressSound, ButtonCancelSound));
  EXPECT_TRUE(IsOnTop<MainMenuScreen>());

  // A press may also begin on empty space and slide onto the button. Arriving there plays the
  // press sound, but the screen changes only on release.
  Press(OnNothing);
  MoveTo(OnPlay);
  EXPECT_TRUE(IsOnTop<MainMenuScreen>());
  Release();
  // The log was not emptied in between, so the first two entries are those of the cancelled press
  // above.
  EXPECT_THAT(PlayedSounds, ElementsAre(PressSound, ButtonCancelSound, PressSound));
  EXPECT_TRUE(IsOnTop<WorldSelectScreen>());
  EXPECT_THAT(Devices.Usage.ScreenViews, ElementsAre(WorldTableViewName));
}

TEST_F(MainMenu, ASecondFingerDoesNotCount) {
  Press(OnNothing);
  // The first finger is still down on empty space, so touch 2 is ignored although it lands and
  // lifts on the play button.
  Devices.Input.Touch().Press(2, OnPlay);
  RunFrames();
  Devices.Input.Touch().Release(2);
  RunFrames();
  EXPECT_THAT(PlayedSounds, IsEmpty());
  EXPECT_TRUE(IsOnTop<MainMenuScreen>());
}

TEST_F(MainMenu, EveryButtonIsOfferedToTheKeysAndHasItsPictureOnItsTouchArea) {
  // Taken as a copy, because each PlaceOf below runs another frame.
  const TouchTargets targets = Devices.Input.Targets;
  // One play button plus the seven pictures in the loop. It has to be an ASSERT, as Buttons[0] is
  // read next.
  ASSERT_EQ(targets.Buttons.size(), 8u);
  // Only the centres are compared here, so the overlay may differ in size from its touch area. The
  // other pictures must match theirs exactly.
  EXPECT_EQ(targets.Buttons[0].Center(), PlaceOf(AssetLoader::MenuPlayOverlayTexture).Center());
  for (const SharedTexture* picture :
       {&AssetLoader::MenuGameCenterButtonTexture, &AssetLoader::MenuRateButtonTexture,
        &AssetLoader::MenuGalleryButtonTexture, &AssetLoader::MenuMusicOnTexture,
        &AssetLoader::MenuSoundOnTexture, &AssetLoader::MenuLinkOneTexture,
        &AssetLoader::MenuLinkTwoTexture}) {
    EXPECT_EQ(std::ranges::count(targets.Buttons, PlaceOf(*picture)), 1) << picture->Name;
  }
}

TEST_F(MainMenu, TheSwitchesShowTheirStateAndAreRemembered) {
  const Rectangle music = PlaceOf(AssetLoader::MenuMusicOnTexture);
  Press(music.Center().ToVector());
  // While held, the button shows its pressed picture, shifted by 2 both ways. Its place was noted
  // before the press for this comparison.
  EXPECT_EQ(PlaceOf(AssetLoader::MenuMusicOnPressedTexture), music.Moved(2, 2));
  Release();
  EXPECT_EQ(Devices.Audio.PlayingCount(MenuLoopSound), 0);
  TapOn(AssetLoader::MenuSoundOnTexture);

  // Both switches are now off. A new start must find them so, with the off picture drawn and no
  // menu loop playing.
  Start();
  Open<MainMenuScreen>();
  EXPECT_TRUE(Look().Shows(AssetLoader::MenuSoundOffTexture));
  EXPECT_EQ(Devices.Audio.PlayingCount(MenuLoopSound), 0);
  TapOn(AssetLoader::MenuMusicOffTexture);
  EXPECT_EQ(Devices.Audio.PlayingCount(MenuLoopSound), 1);
}

TEST_F(MainMenu, LinksOpenTheirPagesAndRatingIsSavedOnce) {
  const int writes = Devices.Documents.WriteCount;
  TapOn(AssetLoader::MenuRateButtonTexture);
  TapOn(AssetLoader::MenuRateButtonTexture);
  TapOn(AssetLoader::MenuLinkOneTexture);
  TapOn(AssetLoader::MenuLinkTwoTexture);
  // With links refused, the second link's button tries the app address first and then falls back
  // to another, hence the last two entries.
  Devices.LinkOpener.CanOpenAny = false;
  TapOn(AssetLoader::MenuLinkTwoTexture);

  EXPECT_THAT(Devices.LinkOpener.Opened, ElementsAre(StoreRatingUrl, StoreRatingUrl, WebLinkOneUrl,
                                                     AppLinkUrl, AppLinkFallbackUrl));
  EXPECT_TRUE(GameData::HasRated);
  // Both rate taps open the store page, but only one of them saves, and none of the link taps do.
  EXPECT_EQ(Devices.Documents.WriteCount, writes + 1);
  EXPECT_EQ(Devices.Usage.Events.size(), 2u);
}

TEST_F(MainMenu, AchievementsNeedAConnection) {
  TapOn(AssetLoader::MenuGameCenterButtonTexture);
  EXPECT_THAT(Devices.AlertViews.Shown, IsEmpty());
  GoOffline();
  TapOn(AssetLoader::MenuGameCenterButtonTexture);
  EXPECT_EQ(Devices.AlertViews.Shown.size(), 1u);
  // Still 1, from the tap made online: offline, the alert replaces the achievements view.
  EXPECT_EQ(Devices.Gamer.AchievementViews, 1);
}

TEST_F(MainMenu, TheGalleryTakesNoInputWhileItFadesIn) {
  TapOn(AssetLoader::MenuGalleryButtonTexture);
  // Neither way back may work yet. Had one been accepted, the gallery would not become active
  // below.
  TapOn(AssetLoader::BackButtonTexture);
  PressBack();
  const Color halfLit = Look().Sprites.front().Tint;
  // The fade darkens the colour and leaves alpha at 255, so the first sprite stays opaque while
  // less than half lit.
  EXPECT_THAT(halfLit.R, testing::AllOf(testing::Gt(0), testing::Lt(128)));
  EXPECT_EQ(halfLit.A, 255);
  ASSERT_TRUE(Reaches<GalleryScreen>());

  TapOn(AssetLoader::GalleryLinkButtonTexture);
  EXPECT_THAT(Devices.LinkOpener.Opened, ElementsAre(GalleryLinkUrl));
  TapOn(AssetLoader::BackButtonTexture);
  ASSERT_TRUE(Reaches<MainMenuScreen>());
  // The menu opened by the fixture is not reported; coming back to it from the gallery is.
  EXPECT_THAT(Devices.Usage.ScreenViews, ElementsAre(GalleryViewName, MainMenuViewName));
}

TEST_F(MainMenu, TheGallerysPicturesDoNotOverlap) {
  Devices.Usage.Fails = true;  // which must not keep it from opening
  TapOn(AssetLoader::MenuGalleryButtonTexture);
  ASSERT_TRUE(Reaches<GalleryScreen>());

  const DrawnFrame frame = Look();
  const auto& buttons = Devices.Input.Targets.Buttons;
  // Starts with the gallery's two buttons and grows by each picture checked, so every picture is
  // compared with all those before it.
  std::vector<Rectangle> taken(buttons.begin(), buttons.end());
  for (const SharedTexture& picture : AssetLoader::GalleryPictureTextures) {
    const int headroom =
        picture.Name == "gallery/divider_level" ? AssetLoader::LevelDividerHeadroom : 0;
    for (Rectangle place : frame.PlacesOf(picture)) {
      // The divider may overlap others with its top strip. Moving Y down and cutting Height by the
      // same amount keeps its lower edge in place.
      place.Y += headroom;
      place.Height -= headroom;
      for (const Rectangle other : taken) EXPECT_FALSE(place.Intersects(other)) << picture.Name;
      taken.push_back(place);
    }
  }
  // Two buttons and fifteen pictures. Without this count the loop would also pass if nothing had
  // been drawn.
  EXPECT_EQ(taken.size(), 2u + 15u);

  PressBack();
  EXPECT_TRUE(IsOnTop<MainMenuScreen>());
}

}  // namespace
}  // namespace tarn
