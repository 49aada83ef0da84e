#include "shell/audio/audio_manager.h"
#include "shell/data/game_data.h"
#include "shell/services/gamer_catalogue.h"
#include "ui/controls/page_flip_panel.h"
#include "ui/menu_fixture.h"
#include "ui/screens/level_screen.h"
#include "ui/screens/main_menu_screen.h"
#include "ui/screens/tutorial_screen.h"
#include "ui/screens/view_names.h"
#include "ui/screens/world_intro_screen.h"
#include "ui/screens/world_select_screen.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr Vector2 OnCard{640, 380};

class WorldTable : public MenuFixture {
 protected:
  // The main menu goes first so that the back button has a screen to return to.
  void OpenOnPage(int page) {
    Show<MainMenuScreen>();
    Open<WorldSelectScreen>(page);
  }

  // A finger that rests before it is lifted does not flick.
  void Swipe(float distance, bool restsFirst) {
    Press(OnCard);
    // Four equal moves: for a distance of -100 the finger passes x = 615, 590, 565 and 540.
    for (int step = 1; step <= 4; ++step) MoveTo(OnCard + Vector2(distance * step / 4, 0));
    if (restsFirst) RunFrames(20);
    Release();
  }

  void Settle() {
    // Jumps the clock by the whole settling time, then runs frames so that the screen takes
    // notice.
    Devices.SystemClock.Time += FlickTracker::SettleTime;
    RunFrames();
  }

  bool ShowsInTheMiddle(int page) {
    // The comparison is exact, so a page that is still gliding does not count.
    return PlaceOf(AssetLoader::WorldPictureTextures[page]).Center().X == 640;
  }
};

TEST_F(WorldTable, PagesFollowAFlickOrALongDragAndGlideByTheSystemClock) {
  OpenOnPage(0);
  Swipe(-100, /*restsFirst=*/false);
  RunFor(1s);
  // A second of frames leaves the card where the finger let go, at 640 - 100, because the clock
  // has not moved.
  EXPECT_EQ(PlaceOf(AssetLoader::WorldPictureTextures[0]).Center().X, 540);
  Settle();
  EXPECT_TRUE(ShowsInTheMiddle(1));

  // The same 100 px without a flick are too short to turn the page, while the 400 px below are
  // enough.
  Swipe(-100, /*restsFirst=*/true);
  Settle();
  EXPECT_TRUE(ShowsInTheMiddle(1));

  Swipe(400, /*restsFirst=*/true);
  Settle();
  EXPECT_TRUE(ShowsInTheMiddle(0));
  EXPECT_TRUE(IsOnTop<WorldSelectScreen>());
}

TEST_F(WorldTable, ADragCutShortByBackDoesNotDisplaceTheNextTable) {
  OpenOnPage(0);
  Press(OnCard);
  MoveTo(OnCard - Vector2(200, 0));
  // The drag is still held here. The next table must open with its card at 640, not at 440.
  PressBack();
  Release();
  Open<WorldSelectScreen>(0);
  EXPECT_TRUE(ShowsInTheMiddle(0));
}

TEST_F(WorldTable, TheFirstCardTeachesANewPlayerFirst) {
  OpenOnPage(0);
  ASSERT_TRUE(Devices.Input.Targets.HasPages);
  Tap(Devices.Input.Targets.Buttons[0]);
  EXPECT_TRUE(IsOnTop<TutorialScreen>());
  EXPECT_NE(Find<WorldSelectScreen>(), nullptr);
  EXPECT_EQ(Devices.Audio.PlayingCount(MenuLoopSound), 1);
}

TEST_F(WorldTable, ACardStartsItsWorldUnderTheIntro) {
  for (const auto& [page, title] : {std::pair{0, "World1:Intake"}, {2, "World3:PressRoom"}}) {
    Start();
    // The flag is off for page 0 and on for page 2, and both taps must lead to the world's intro.
    GameData::ShowIntro = page != 0;
    OpenOnPage(page);
    Tap(OnCard);
    EXPECT_EQ(Devices.Audio.PlayingCount(MenuLoopSound), 0);
    EXPECT_FALSE(GameData::PageGatedAnimations);

    ASSERT_TRUE(Reaches<WorldIntroScreen>());
    ASSERT_EQ(Director().GetScreens().front(), Find<LevelScreen>());
    EXPECT_EQ(Find<LevelScreen>()->LevelIndex(), 10 * page);
    EXPECT_THAT(Look().Text, testing::EndsWith(title));
  }
}

TEST_F(WorldTable, ALockedCardDoesNothingAndHasNoLeaderboard) {
  OpenOnPage(4);
  EXPECT_THAT(Look().Text, StartsWith("Locked"));
  Tap(OnCard);
  EXPECT_TRUE(IsOnTop<WorldSelectScreen>());

  TapOn(AssetLoader::LeaderboardButtonTexture);
  // Nothing settles after this flick, so the button must already serve page 3 while its card is
  // still on the way.
  Swipe(100, /*restsFirst=*/false);
  TapOn(AssetLoader::LeaderboardButtonTexture);
  GoOffline();
  TapOn(AssetLoader::LeaderboardButtonTexture);

  // Only the middle tap opens a leaderboard. The locked page and the lost connection each raise an
  // alert with its own text, yet all three taps are counted as usage.
  EXPECT_THAT(Devices.Gamer.LeaderboardViews, ElementsAre(LeaderboardId[3]));
  ASSERT_EQ(Devices.AlertViews.Shown.size(), 2u);
  EXPECT_NE(Devices.AlertViews.Shown[0].Message, Devices.AlertViews.Shown[1].Message);
  EXPECT_EQ(Devices.Usage.Events.size(), 3u);
}

TEST_F(WorldTable, BackAndHelp) {
  OpenOnPage(1);
  TapOn(AssetLoader::BackButtonTexture);
  EXPECT_TRUE(IsOnTop<MainMenuScreen>());
  EXPECT_FALSE(GameData::PageGatedAnimations);

  Open<WorldSelectScreen>(1);
  TapOn(AssetLoader::HelpButtonTexture);
  EXPECT_TRUE(IsOnTop<TutorialScreen>());
  // The match is exact: neither opening the table twice nor coming back to the main menu may add a
  // view.
  EXPECT_THAT(Devices.Usage.ScreenViews, ElementsAre(MainMenuViewName, TutorialViewName));
}

TEST_F(WorldTable, TheFourthCardSparklesOnlyWhileItRestsInTheMiddle) {
  OpenOnPage(3);
  DrawnFrame frame = Look();
  EXPECT_TRUE(frame.Shows(AssetLoader::ParticleTextureB));
  const auto firstLaser = std::ranges::find(frame.Sprites, &AssetLoader::CardEmitterTexture.Get(),
                                            &DrawnFrame::Sprite::Texture);
  // Keeps the first laser and what is drawn after it. A particle found there would lie over a
  // laser.
  frame.Sprites.erase(frame.Sprites.begin(), firstLaser);
  EXPECT_FALSE(frame.Shows(AssetLoader::ParticleTextureB)) << "they lie under both lasers";

  Swipe(100, /*restsFirst=*/false);
  EXPECT_FALSE(Look().Shows(AssetLoader::ParticleTextureB));
  RunFor(500ms);
  Settle();
  EXPECT_FALSE(Look().Shows(AssetLoader::ParticleTextureB));
}

}  // namespace
}  // namespace tarn
