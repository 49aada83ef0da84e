/*
 * Plays the level screen frame by frame on small levels of the test's own, steering by tilt and
 * tapping at fixed places or at the touch targets the game announces. The outcome is read from the
 * screen, from GameData and from what the headless devices recorded: sounds, saved settings and
 * screen views. Most tests wait after a tap, because the pause panel ignores touches until it has
 * opened.
 */
#include "ui/screens/level_screen.h"

#include <gmock/gmock.h>

#include "shell/asset_loader.h"
#include "shell/audio/audio_manager.h"
#include "shell/data/game_data.h"
#include "support/game_fixture.h"
#include "support/stand_in_levels.h"
#include "ui/screens/world_result_screen.h"
#include "ui/screens/world_select_screen.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using Page = PauseMenuPanel::Page;

// Places on the pause panel.
constexpr Vector2 FirstRow{1120, 260};
constexpr Vector2 MusicSwitch{900, 330};
constexpr Vector2 SoundSwitch{1030, 330};
// What a row does depends on the page. This one opens the sensitivity from the main page and
// clears the calibration on its page.
constexpr Vector2 ThirdRow{970, 400};
// Opens the calibration from the main page and starts it there; on the sensitivity page it
// confirms.
constexpr Vector2 FourthRow{970, 460};
// On the sensitivity page this drops the draft.
constexpr Vector2 FifthRow{970, 530};
constexpr Vector2 Minus{880, 360};
constexpr Vector2 Plus{1050, 360};
constexpr Vector2 Nowhere{400, 300};

class PlayScreen : public GameFixture {
 protected:
  // The director owns the screen, so this must not be used once the level has been quit.
  LevelScreen* Screen = nullptr;
  StandInLevels Levels;

  // Has to be set before the first launch, which Play brings about.
  PlayScreen() { Devices.ResourceDirectory = Levels.ResourceDirectory(); }

  void Play(int levelIndex) {
    // The screen is given the index before the wanted one and moves on from it: Play(8) passes 7
    // and shows sector 9 of world 1.
    Screen = &Show<LevelScreen>(levelIndex - 1);
    GameData::IsPlaying = true;
    RunFrames();
  }

  // Waits for the panel to be uncovered.
  void Choose(Vector2 position) {
    Tap(position);
    RunFor(600ms);
  }
  void Pause() { Choose(LevelScreen::PauseButtonRect.Center().ToVector()); }

  // The tilt stays as it is set, even across a retry, until another call changes it.
  void SteerLeft() { Devices.Input.Acceleration.y = 0.3f; }
  void SteerRight() { Devices.Input.Acceleration.y = -0.3f; }

  const Playfield& Field() { return Screen->GetPlayfield(); }
  const Player& GetPlayer() { return Field().GetLevel().GetPlayer(); }
  const PauseMenuPanel& Panel() { return Screen->PauseMenu(); }
  // The first three lines are the music, the sound and the sensitivity.
  std::string& Settings() { return Devices.Documents.Files["settings.txt"]; }
};

TEST_F(PlayScreen, ADeathIsRetriedByATapAfterOneSecondAndTheWorldEndsWithItsTotals) {
  Play(8);
  // The pit is on the left, so this kills the player.
  SteerLeft();
  ASSERT_TRUE(RunUntil([&] { return !GetPlayer().IsAlive; }));
  const TimeSpan firstAttempt = Field().LevelTime();
  EXPECT_FALSE(Devices.Input.Targets.Pause);

  Tap(LevelScreen::PauseButtonRect);
  EXPECT_TRUE(GameData::IsPlaying && !GetPlayer().IsAlive) << "too early to retry, and no pause";
  RunFor(1s);
  Tap(Devices.Input.Targets.Buttons[0]);
  EXPECT_TRUE(GetPlayer().IsAlive);
  // The time of the failed attempt is kept, not set back to zero, and so counts towards the
  // world's time.
  EXPECT_EQ(Field().LevelTime(), firstAttempt);

  SteerRight();
  // Steering right finishes this level and the next, the last of the world.
  ASSERT_TRUE(RunUntil([&] { return Find<WorldResultScreen>() != nullptr; }));
  RunFor(1s);
  EXPECT_EQ(Screen->LevelIndex(), 9);
  EXPECT_EQ(Director().GetScreens().size(), 2u);
  EXPECT_EQ(TimesPlayed(WorldFinishedSound), 1);
  EXPECT_EQ(GameData::BestTimes[0], Field().LevelTime());
  EXPECT_TRUE(GameData::World1Completed && !GameData::NoRetryWorld);
  // Drops the views that follow the three of interest. The retry reports its sector a second time.
  Devices.Usage.ScreenViews.resize(3);
  EXPECT_THAT(Devices.Usage.ScreenViews,
              ElementsAre("World 1, sector 9", "World 1, sector 9", "World 1, sector 10"));
}

TEST_F(PlayScreen, TheLevelSteersWithTheInputOfTheFrameBefore) {
  Play(0);
  // Lets the entrance pass, so that the player stands still before the press.
  RunFor(3s);
  const float standing = GetPlayer().Position.y;
  Press(Nowhere);
  // The press is already down in this frame, but the player leaves the ground only in the next; up
  // is towards smaller y.
  EXPECT_EQ(GetPlayer().Position.y, standing);
  RunFrames();
  EXPECT_LT(GetPlayer().Position.y, standing);
}

TEST_F(PlayScreen, PausingStopsTheClockAndTheSongWhichComesBackAfterHalfASecond) {
  Play(23);
  Tap(LevelScreen::PauseButtonRect);
  const TimeSpan time = Field().LevelTime();
  EXPECT_EQ(AudioManager::Songs().State(), SoundState::Paused);
  EXPECT_EQ(Devices.Audio.PlayingCount(PauseLoopSound), 1);

  // This tap comes too early and does nothing, but the wait after it lets the panel open for the
  // next one.
  Choose(FirstRow);
  EXPECT_FALSE(GameData::IsPlaying) << "the panel takes no touches before it opens";
  Tap(FirstRow);
  EXPECT_TRUE(GameData::IsPlaying);
  EXPECT_EQ(Field().LevelTime(), time);
  EXPECT_EQ(Devices.Audio.PlayingCount(PauseLoopSound), 0);

  // The song stays paused for 29 frames after the tap and plays again in the 30th.
  RunFrames(29);
  EXPECT_EQ(AudioManager::Songs().State(), SoundState::Paused);
  RunFrames();
  EXPECT_EQ(AudioManager::Songs().State(), SoundState::Playing);
  EXPECT_THAT(Devices.Usage.ScreenViews,
              ElementsAre("World 3, sector 4", "Pause", "World 3, sector 4"));
}

TEST_F(PlayScreen, ThePanelIsWipedInFromItsRightEdgeAndLightsThePressedButton) {
  SpriteQuad resume;
  Play(0);
  // Keeps the resume button as it was last drawn, which shows both how much of it is uncovered and
  // how it is lit.
  Devices.Graphics.OnDraw = [&](const DrawState& state, auto quads) {
    if (state.Texture == &AssetLoader::PauseResumeButtonTexture.Get()) resume = quads[0];
  };
  Tap(LevelScreen::PauseButtonRect);
  RunFrames(29);
  EXPECT_EQ(Panel().RevealWidth(), 0);
  RunFrames();
  EXPECT_EQ(resume.Corners[0].Position, Vector2(1045, 237));
  // The whole button starts at 815 and is 310 px wide. With its left edge at 1045, 230 px are
  // still hidden, and the texture is cut by the same amount, not squeezed.
  EXPECT_FLOAT_EQ(resume.Corners[0].TexCoord.x, 230.0f / 310);
  EXPECT_EQ(resume.Corners[0].Tint, (Color{178, 178, 178, 255}));

  RunFrames(2);
  Press(FirstRow);
  EXPECT_EQ(resume.Corners[0].Position, Vector2(815, 237));
  EXPECT_EQ(resume.Corners[0].Tint, Color::White);
  MoveTo(Nowhere);
  // A release counts only on the button, so sliding off it first cancels the press.
  Release();
  EXPECT_FALSE(GameData::IsPlaying) << "the finger slid off";
}

TEST_F(PlayScreen, TheSwitchesAreSavedAndMusicSwitchedOnStartsTheSong) {
  // Written before Play launches the game, so that it starts with music off and sound on.
  Settings() = "False\nTrue\n3\nFalse\nFalse\n";
  Play(0);
  Pause();
  Choose(MusicSwitch);
  Choose(SoundSwitch);
  EXPECT_EQ(Settings(), "True\nFalse\n3\nFalse\nFalse\n");
  EXPECT_EQ(Devices.Audio.PlayingCount(PauseLoopSound), 1);
  // Switching the music on does not start the song while the game is paused; resuming does.
  EXPECT_EQ(AudioManager::Songs().State(), SoundState::Stopped);

  Choose(FirstRow);
  EXPECT_EQ(AudioManager::Songs().State(), SoundState::Playing);
}

TEST_F(PlayScreen, TheSensitivityIsADraftFromOneToFiveUntilItIsConfirmed) {
  Play(0);
  Pause();
  Choose(ThirdRow);
  // Goes from 3 to 2 and 1 and then stays at 1.
  for (int press = 0; press < 4; ++press) Choose(Minus);
  EXPECT_EQ(Panel().SensitivityDraft(), 1);
  Choose(FifthRow);
  EXPECT_EQ(Panel().SensitivityDraft(), 3);

  Choose(ThirdRow);
  for (int press = 0; press < 4; ++press) Choose(Plus);
  // The first tap leaves the sensitivity page and the second ends on the main page, with the draft
  // of 5 not yet in effect.
  Pause();
  Pause();
  EXPECT_EQ(Panel().CurrentPage(), Page::Main);
  EXPECT_EQ(GameData::TiltSensitivity, 3);

  // The draft outlived the closing of the panel, so confirming now saves 5 and not 3.
  Choose(ThirdRow);
  Choose(FourthRow);
  EXPECT_EQ(Settings(), "True\nTrue\n5\nTrue\nFalse\n");
  EXPECT_EQ(Panel().CurrentPage(), Page::Main);
}

TEST_F(PlayScreen, CalibrationTakesThreeSecondsThatNothingInterrupts) {
  Play(0);
  Pause();
  Choose(FourthRow);
  Tap(FourthRow);
  // No touch targets are announced while the calibration runs.
  EXPECT_EQ(Devices.Input.Targets, TouchTargets{});
  Tap(FifthRow);
  Tap(LevelScreen::PauseButtonRect);
  Devices.Input.Acceleration = {0, 0.1f, -1};
  // The two ignored taps took four frames, so this reaches 179 and the next frame is the 180th,
  // three seconds at 60 a second.
  RunFrames(175);
  EXPECT_TRUE(Panel().IsCalibrating() && !GameData::IsPlaying);
  RunFrames();
  EXPECT_EQ(Panel().CurrentPage(), Page::Main);
  // The reading is the one set after the start, not a mean that includes the earlier frames.
  EXPECT_EQ(GameData::TiltCalibration, Devices.Input.Acceleration);

  Choose(FourthRow);
  Choose(ThirdRow);
  EXPECT_EQ(GameData::TiltCalibration, Vector3(0));
}

TEST_F(PlayScreen, QuittingOpensTheTableOnThePageOfTheWorld) {
  // With ten levels to a world, index 23 lies in the third, which is page 2, and 79 in the eighth,
  // page 7.
  for (const auto& [levelIndex, page] : {std::pair{23, 2}, {79, 7}}) {
    // Launches a new game for each case, so no screen is left from the one before.
    Start();
    Play(levelIndex);
    Pause();
    ASSERT_EQ(Devices.Input.Targets.Buttons.size(), 6u);
    Choose(Devices.Input.Targets.Buttons[5].Center().ToVector());
    // The targets are read again, since the tap on the sixth button has changed the page; its
    // first button confirms.
    Tap(Devices.Input.Targets.Buttons[0]);
    EXPECT_EQ(Find<LevelScreen>(), nullptr);
    EXPECT_EQ(AudioManager::Songs().State(), SoundState::Stopped);
    EXPECT_FALSE(Devices.Audio.PlayingCount(PauseLoopSound));

    ASSERT_TRUE(RunUntil([&] { return Find<WorldSelectScreen>() != nullptr; }));
    RunFor(1s);
    EXPECT_EQ(GameData::MenuPageIndex, page);
  }
}

}  // namespace
}  // namespace tarn
