// A new player's first evening, walked once with each kind of control and no other.

#include "app/journey_fixture.h"
#include "shell/asset_loader.h"
#include "shell/audio/audio_manager.h"
#include "shell/data/game_data.h"
#include "shell/worlds.h"
#include "support/stand_in_levels.h"
#include "ui/controls/page_flip_panel.h"
#include "ui/screens/gallery_screen.h"
#include "ui/screens/main_menu_screen.h"
#include "ui/screens/world_result_screen.h"
#include "ui/screens/world_select_screen.h"

namespace tarn {
namespace {

using namespace PauseLayout;
using Art = AssetLoader;
using Page = PauseMenuPanel::Page;

// Walks one long path through the game with touch, keys and pad in turn. Road makes the
// parameter's Driver its Hands, and the helpers act through Hands, then wait and check the page or
// screen reached. The steps build on each other: the switches and the sensitivity changed in the
// pause menu and the world's result, with its one death, are looked for again after the second
// launch.
struct Controls {
  const char* Name;
  std::unique_ptr<Driver> (*MakeDriver)(AppFixture&);
};

Rectangle OnPanel(Rectangle face) {
  return face.Moved(PauseMenuPanel::Position.X, PauseMenuPanel::Position.Y);
}

// Keys steer a little faster than the tilt that the routes are made for, so the levels are
// stand-ins.
class Road : public JourneyFixture, public testing::WithParamInterface<Controls> {
 protected:
  Road() {
    Devices.ResourceDirectory = levels_.ResourceDirectory();
    Hands = GetParam().MakeDriver(*this);
  }

  void Pause() {
    Hands->TogglePause();
    ASSERT_FALSE(GameData::IsPlaying);
    RunFor(1s);
  }

  // The page is checked after each press because one row does different things on different pages,
  // and a missed press would send the next one astray.
  void PressOnPanel(Rectangle face, Page expected) {
    Hands->Press(OnPanel(face));
    RunFor(500ms);
    ASSERT_EQ(PlayScreen().PauseMenu().CurrentPage(), expected);
  }

  void Jump() {
    RunFor(3s);
    // y grows downwards, so a jump shows as a smaller y than this.
    const float floor = GetPlayer().Position.y;
    Hands->Hold({.Jump = true});
    Await("a jump", [&] { return GetPlayer().Position.y < floor; });
    Hands->Hold({});
    RunFor(2s);
  }

  // Leaves sound and music switched off and the sensitivity one step higher, by two presses up and
  // one down. The test expects just that after the restart.
  void VisitEveryPausePage() {
    Pause();
    PressOnPanel(SoundSwitch, Page::Main);
    PressOnPanel(MusicSwitch, Page::Main);
    PressOnPanel(ThirdRow, Page::Sensitivity);
    for (const Rectangle& arrow : {IncreaseArrow, IncreaseArrow, DecreaseArrow}) {
      PressOnPanel(arrow, Page::Sensitivity);
    }
    // The fourth row leads back from Sensitivity, opens Calibration from Main, starts calibrating
    // there, and ends it after the wait.
    PressOnPanel(FourthRow, Page::Main);
    PressOnPanel(FourthRow, Page::Calibration);
    PressOnPanel(FourthRow, Page::Calibrating);
    RunFor(3s);
    PressOnPanel(FourthRow, Page::Calibration);
    PressOnPanel(ThirdRow, Page::Main);
    PressOnPanel(FifthRow, Page::Quit);
    PressOnPanel(FifthRow, Page::Main);

    const Vector2 standing = GetPlayer().Position;
    PressOnPanel(FirstRow, Page::Main);
    EXPECT_TRUE(GameData::IsPlaying);
    EXPECT_EQ(GetPlayer().Position, standing) << "resuming is no jump";

    Pause();
    Hands->TogglePause();
    EXPECT_TRUE(GameData::IsPlaying);
  }

  void Quit() {
    RunFor(1s);
    Pause();
    PressOnPanel(FifthRow, Page::Quit);
    // On the Quit page the fourth row confirms, while the fifth leads back to Main.
    Hands->Press(OnPanel(FourthRow));
    Await<WorldSelectScreen>();
  }

  void FinishWorldWithOneDeath() {
    Hands->Hold({.Left = true});
    RetryAfterDeath();
    Hands->Hold({.Right = true});
    for (int index = 0; index < LevelsPerWorld; ++index) {
      // The pass for index 0 ends when level 1 begins. The last level has no successor in this
      // world, so its pass ends when no LevelScreen is on top; that is asked first, so that
      // PlayScreen is used only while there is one.
      Await("the next level",
            [&] { return !Top<LevelScreen>() || PlayScreen().LevelIndex() > index; });
    }
    Hands->Hold({});
  }

  void VisitGallery() {
    Hands->Choose(Art::MenuGalleryButtonTexture);
    Await<GalleryScreen>();
    Hands->Choose(Art::BackButtonTexture);
    Await<MainMenuScreen>();
  }

 private:
  StandInLevels levels_;
};

TEST_P(Road, LeadsFromTheFirstLaunchToARecordThatOutlastsARestart) {
  LaunchToMainMenu();
  VisitGallery();
  OpenWorldTable();
  TurnTo(FlickTracker::LastPage);
  TurnTo(0);
  Hands->PressMainButton();
  ReadTutorial();
  StartFromIntro();
  Jump();
  VisitEveryPausePage();
  Quit();

  Hands->PressMainButton();
  StartFromIntro();
  FinishWorldWithOneDeath();
  const WorldResult result = LeaveResult();
  EXPECT_EQ(result.RetryCount, 1);
  EXPECT_EQ(result.StarCount, 3);

  LaunchToMainMenu();
  EXPECT_FALSE(AudioManager::MusicEnabled || AudioManager::SoundEnabled);
  EXPECT_EQ(GameData::TiltSensitivity, GameData::DefaultTiltSensitivity + 1);
  EXPECT_THAT(ReadAchievements(),
              testing::ElementsAre("Drawn In", "Model Employee", "Incident Report"));
  OpenWorldTable();
  ExpectRecord(result);

  // With the network gone, the leaderboard button must answer with a sheet that says so, and
  // closing it must leave the back button working.
  Devices.Network.Flags = 0;
  Hands->Choose(Art::LeaderboardButtonTexture);
  EXPECT_EQ(ReadAndCloseSheet().Title, "No connection");
  Hands->Choose(Art::BackButtonTexture);
  Await<MainMenuScreen>();
}

INSTANTIATE_TEST_SUITE_P(By, Road,
                         testing::Values(Controls{"Touch", MakeTouchDriver},
                                         Controls{"Keys", MakeKeyDriver},
                                         Controls{"Pad", MakePadDriver}),
                         [](const auto& test) { return test.param.Name; });

}  // namespace
}  // namespace tarn
