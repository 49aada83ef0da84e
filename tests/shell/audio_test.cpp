/*
 * Checks which sounds may play, how many at once, and how music gives way to the player's own. The
 * tests call AudioManager and count voices on the test audio device. The switches and the device
 * are shared state, and changes to the music take effect as frames run, so the order of calls and
 * frames matters.
 */
#include <gmock/gmock.h>

#include <set>

#include "shell/audio/audio_manager.h"
#include "shell/audio/sound_switches.h"
#include "support/game_fixture.h"

namespace tarn {
namespace {

class Audio : public GameFixture {
 protected:
  Audio() { Launch(); }
  int Playing(std::string_view sound) { return Devices.Audio.PlayingCount(sound); }
};

TEST_F(Audio, TheSoundSwitchSilencesEverythingButLoops) {
  ToggleSound();
  AudioManager::PlaySound(BeepSound);
  AudioManager::PlaySoundRandomPitch(JumpSound);
  AudioManager::PlayPickUpSound();
  // An unknown name must pass without an error and without a sound.
  AudioManager::PlayLoop("no such sound");
  AudioManager::PlayLoop(MenuLoopSound);
  EXPECT_THAT(PlayedSounds, testing::ElementsAre(MenuLoopSound));
  EXPECT_TRUE(AudioManager::GetSound(MenuLoopSound)->Settings().IsLooped);
}

TEST_F(Audio, ANamedSoundHasOneVoiceAndAPoolDropsWhatItCannotHold) {
  for (int call = 0; call < 7; ++call) {
    AudioManager::PlaySound(BeepSound);
    AudioManager::PlayPickUpSound();
    AudioManager::PlayPressSound();
    AudioManager::PlayRetrySound();
    AudioManager::PlayLaunchSound();
  }
  EXPECT_EQ(Playing(BeepSound), 1);
  // Seven calls meet a pool of six voices, and the extra call is dropped.
  EXPECT_EQ(Playing(PickUpSound), 6);
  EXPECT_EQ(Playing(PressSound), 4);
  EXPECT_EQ(Playing(LaunchSound), 3);

  AudioManager::StopPooledD();
  EXPECT_EQ(Playing(LaunchSound), 0);
  Devices.Audio.FinishSounds();
  AudioManager::PlayPickUpSound();
  // Six plays before and one after the voices were freed make 7; the dropped call was neither
  // counted nor played later.
  EXPECT_EQ(TimesPlayed(PickUpSound), 7);
}

TEST_F(Audio, RandomPitchesAreTenthsFromTwoToSeven) {
  std::set<float> pitches;
  // With 200 draws, missing one of the six pitches is very unlikely.
  for (int call = 0; call < 200; ++call) {
    AudioManager::PlaySoundRandomPitch(JumpSound);
    pitches.insert(AudioManager::GetSound(JumpSound)->Settings().Pitch);
  }
  EXPECT_THAT(pitches, testing::ElementsAre(0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f));
}

TEST_F(Audio, PausingAndResumingLeaveStoppedSoundsAlone) {
  AudioManager::PlaySound(BeepSound);
  AudioManager::PlayLoop(MenuLoopSound);
  // False pauses and true resumes. Here the loop stops while the beep plays on, hence 1 - 0.
  AudioManager::PauseLoopedSounds(false);
  EXPECT_EQ(Playing(BeepSound) - Playing(MenuLoopSound), 1);
  AudioManager::PauseAllSounds(false);
  EXPECT_FALSE(AudioManager::IsAnySoundPlaying());
  AudioManager::PauseAllSounds(true);
  EXPECT_EQ(Playing(BeepSound) + Playing(MenuLoopSound), 2);
  EXPECT_EQ(Playing(JumpSound), 0);
}

TEST_F(Audio, ThePlayersOwnMusicTakesOverUntilTheyGiveItUp) {
  // A reference, so that each check below sees the device's current state.
  const bool& isMuted = Devices.Audio.Songs().IsMuted;
  AudioManager::PlayLoop(MenuLoopSound);
  Devices.MusicPlayer.Playing = true;
  RunFrames();
  // The setting goes off in the first frame, and the mute follows in the second.
  EXPECT_FALSE(AudioManager::MusicEnabled || isMuted);
  RunFrames();
  EXPECT_TRUE(isMuted);
  EXPECT_EQ(Playing(MenuLoopSound), 0);

  ToggleMusic(MenuLoopSound);
  ASSERT_EQ(Devices.AlertViews.Shown.size(), 1u);
  // Button 1 declines and changes nothing; button 0 below accepts.
  Devices.AlertViews.Shown[0].OnClicked(1);
  RunFrames(2);
  EXPECT_FALSE(AudioManager::MusicEnabled);

  Devices.AlertViews.Shown[0].OnClicked(0);
  RunFrames();
  // Turning back on also takes two frames: first the setting, then the sound.
  EXPECT_TRUE(AudioManager::MusicEnabled && isMuted);
  RunFrames();
  EXPECT_FALSE(isMuted || Devices.MusicPlayer.Playing);
  EXPECT_EQ(Devices.Documents.WriteCount, 0) << "the saved setting was never changed";
}

}  // namespace
}  // namespace tarn
