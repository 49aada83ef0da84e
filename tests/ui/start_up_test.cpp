/*
 * Follows the game from the splash through loading to the main menu, counting frames to pin down
 * when each screen gives way. Loading is also tried by itself, with a list of screens to open
 * afterwards. Textures, song state and usage reports show what has been loaded, freed or started
 * at each step.
 */
#include "kit/headless/null_graphics_device.h"
#include "shell/audio/audio_manager.h"
#include "ui/menu_fixture.h"
#include "ui/screens/gallery_screen.h"
#include "ui/screens/loading_screen.h"
#include "ui/screens/main_menu_screen.h"
#include "ui/screens/splash_screen.h"
#include "ui/screens/view_names.h"

namespace tarn {
namespace {

using testing::ElementsAre;

using StartUp = MenuFixture;

TEST_F(StartUp, TheSplashCannotBeSkippedAndLeadsToTheMainMenu) {
  Launch([] { return std::make_unique<SplashScreen>(); });
  // Looks for live textures by file path, so it still works once the splash that owned them is
  // gone.
  const auto splashPicturesLoaded = [&] {
    int count = 0;
    for (const Picture& picture :
         {AssetLoader::SplashFirstPicture, AssetLoader::SplashSecondPicture}) {
      const std::string file = std::string(picture.Name) + ".png";
      count += NullTexture::AliveCount(Director().Content().RootDirectory / file);
    }
    return count;
  };
  EXPECT_EQ(splashPicturesLoaded(), 2);
  Tap(Vector2(640, 384));
  PressBack();
  // Stops one frame short of the splash's end: the tap and the back press before it must not have
  // shortened its time.
  RunFrames(296);
  EXPECT_TRUE(IsOnTop<SplashScreen>());
  EXPECT_FALSE(AssetLoader::AllLoaded);

  // This single frame swaps the screens, loads all assets and frees both splash pictures.
  RunFrames();
  EXPECT_TRUE(IsOnTop<LoadingScreen>());
  EXPECT_TRUE(AssetLoader::AllLoaded);
  EXPECT_EQ(splashPicturesLoaded(), 0);
  EXPECT_TRUE(AssetLoader::BackdropLowerTexture.IsLoaded());
  EXPECT_THAT(Devices.Usage.ScreenViews, ElementsAre(MainMenuViewName));

  // The play screen only resumes this song, so it must already be set to repeat.
  EXPECT_EQ(SongState(), SoundState::Paused);
  EXPECT_EQ(Devices.Audio.Songs().CurrentSong.Name, AudioManager::GameplaySong.Name);
  EXPECT_TRUE(Devices.Audio.Songs().IsRepeating);

  ASSERT_TRUE(Reaches<MainMenuScreen>());
  EXPECT_EQ(Find<MainMenuScreen>()->OwnerPlayer, PlayerIndex::One);
  EXPECT_EQ(Devices.Audio.PlayingCount(MenuLoopSound), 1);
  EXPECT_EQ(Look().Text, "Version0.0.0");
}

TEST_F(StartUp, LoadingWaitsASecondAfterTheLastScreenHasFadedOut) {
  for (const bool isSlow : {true, false}) {
    Start();
    Open<GalleryScreen>().FadeOutTime = 2s;
    // The slot at index 1 stays null and must be skipped, which is why two screens are expected
    // from three slots.
    LoadingScreen::Screens screens(3);
    screens[0] = std::make_unique<MainMenuScreen>();
    screens[2] = std::make_unique<GalleryScreen>();
    LoadingScreen::Load(Director(), isSlow, PlayerIndex::Two, std::move(screens));

    // The gallery's 2 s fade and the 1 s wait end at 3 s. At 2.9 s loading is still on top; 150 ms
    // later it has finished.
    RunFor(2900ms);
    // The loading picture is drawn only for a slow load, though the wait is the same for both.
    EXPECT_EQ(Look().Shows(AssetLoader::LoadingTexture), isSlow);
    ASSERT_TRUE(IsOnTop<LoadingScreen>());

    RunFor(150ms);
    ASSERT_TRUE(IsOnTop<GalleryScreen>());
    ASSERT_EQ(Director().GetScreens().size(), 2u);
    EXPECT_EQ(Find<MainMenuScreen>()->OwnerPlayer, PlayerIndex::Two);
    EXPECT_EQ(SongState(), SoundState::Stopped);
  }
}

}  // namespace
}  // namespace tarn
