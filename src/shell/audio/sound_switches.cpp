/*
 * Flips AudioManager's static switches and saves them at once; the loop changes here, while
 * AudioManager's next update applies the rest of a music change.
 */
#include "shell/audio/sound_switches.h"

#include "shell/audio/audio_manager.h"
#include "shell/data/game_data.h"

namespace tarn {

void ToggleMusic(std::string_view backgroundLoop) {
  if (AudioManager::IsOtherAudioPlaying()) {
    AudioManager::ShowMusicConflictAlert();
    return;
  }

  AudioManager::MusicEnabled = !AudioManager::MusicEnabled;
  if (AudioManager::MusicEnabled) {
    // PlayLoop ignores the switches, so this branch alone keeps the loop silent while music is
    // off.
    AudioManager::PlayLoop(backgroundLoop);
  } else {
    AudioManager::StopSound(backgroundLoop);
  }
  GameData::SaveSettings();
  AudioManager::MusicChanged = true;
}

void ToggleSound() {
  AudioManager::SoundEnabled = !AudioManager::SoundEnabled;
  GameData::SaveSettings();
}

}  // namespace tarn
