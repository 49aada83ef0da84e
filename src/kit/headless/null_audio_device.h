// An audio device that opens no file and makes no sound. What it plays, plays until it is stopped.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "kit/audio/audio_device.h"

namespace kit {

class NullMediaPlayer : public MediaPlayer {
 public:
  Song CurrentSong;
  bool IsRepeating = false;
  bool IsMuted = false;

  void Play(const Song& song) override;
  void Pause() override;
  void Resume() override;
  void Stop() override { state_ = SoundState::Stopped; }
  SoundState State() const override { return state_; }
  void SetRepeating(bool repeating) override { IsRepeating = repeating; }
  void SetMuted(bool muted) override { IsMuted = muted; }

 private:
  SoundState state_ = SoundState::Stopped;
};

class NullAudioDevice : public AudioDevice {
 public:
  // Hears of every start from silence. A sound's name is its file's, without folder or extension.
  std::function<void(std::string_view name, const SoundSettings&)> OnPlay;
  std::optional<AudioSessionCategory> SessionCategory;

  int PlayingCount(std::string_view name) const;

  // Ends every sound that is not looped, as time would.
  void FinishSounds();

  std::unique_ptr<SoundEffect> LoadSound(const std::filesystem::path& file) override;
  NullMediaPlayer& Songs() override { return songs_; }
  bool SetSessionCategory(AudioSessionCategory category) override;

 private:
  class Sound;
  class Voice;

  NullMediaPlayer songs_;
  std::vector<Voice*> voices_;
};

}  // namespace kit
