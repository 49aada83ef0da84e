/*
 * Takes the world intro from its prompt through the countdown into play, or back to the world
 * table. Level 9 leads to the second world's intro. What the tests tell apart is which button was
 * used, since that decides whether the tutorial is still due and which page the table opens on.
 */
#include "shell/audio/audio_manager.h"
#include "shell/data/game_data.h"
#include "ui/controls/page_flip_panel.h"
#include "ui/menu_fixture.h"
#include "ui/screens/world_intro_screen.h"
#include "ui/screens/world_select_screen.h"

namespace tarn {
namespace {

using testing::ElementsAre;

using WorldIntro = MenuFixture;

TEST_F(WorldIntro, CountsDownWithThreeBeepsAndCannotBeLeftMeanwhile) {
  Open<WorldIntroScreen>(9);
  RunFor(4s);
  EXPECT_EQ(Look().Text, "World2:TurbineHall");
  // Noted while the button is drawn, so that its old place can be tapped during the countdown.
  const Rectangle menuButton = PlaceOf(AssetLoader::BackButtonTexture);
  TapOn(AssetLoader::ProceedButtonTexture);
  Tap(menuButton);
  PressBack();
  EXPECT_TRUE(Devices.Input.Targets.Buttons.empty());

  for (const SharedTexture* number :
       {&AssetLoader::CountdownThreeTexture, &AssetLoader::CountdownTwoTexture,
        &AssetLoader::CountdownOneTexture}) {
    EXPECT_TRUE(Look().Shows(*number)) << number->Name;
    EXPECT_FALSE(GameData::IsPlaying);
    // Ends this number's beep before the second runs out and the next number comes up.
    Devices.Audio.FinishSounds();
    RunFor(1s);
  }
  EXPECT_THAT(PlayedSounds, ElementsAre(BeepSound, BeepSound, BeepSound));
  EXPECT_TRUE(GameData::IsPlaying);
  EXPECT_TRUE(Director().GetScreens().empty());
  // The proceed button leaves the tutorial due; the prompt on the dial, tested next, does not.
  EXPECT_TRUE(GameData::ShowIntro);
}

TEST_F(WorldIntro, StartingOnTheDialWaivesTheTutorialForGood) {
  Open<WorldIntroScreen>(9);
  TapOn(AssetLoader::IntroPromptTexture);
  EXPECT_TRUE(Look().Shows(AssetLoader::CountdownThreeTexture));
  // Starting again shows that the choice was saved and not just held in memory.
  Start();
  EXPECT_FALSE(GameData::ShowIntro);
}

TEST_F(WorldIntro, EitherWayBackStopsTheSong) {
  for (const bool byButton : {true, false}) {
    Start();
    Open<WorldIntroScreen>(19);
    AudioManager::PlaySong(AudioManager::GameplaySong);
    byButton ? TapOn(AssetLoader::BackButtonTexture) : PressBack();

    ASSERT_TRUE(Reaches<WorldSelectScreen>());
    // Level 19 returns to page 2 by the button but to page 3 by the back key.
    EXPECT_EQ(PageFlipPanel::Tracker.CurrentPage, byButton ? 2 : 3);
    EXPECT_EQ(SongState(), SoundState::Stopped);
  }
}

}  // namespace
}  // namespace tarn
