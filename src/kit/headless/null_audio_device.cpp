/*
 * Tracks the state of songs and sounds without playing anything. A loaded sound hands its name to
 * the voices it creates, and each voice enters itself in the device's list for as long as it
 * lives. PlayingCount and FinishSounds work on that list. Since a voice's destructor reaches into
 * the device, voices must be destroyed first.
 */
#include "kit/headless/null_audio_device.h"

#include <algorithm>
#include <utility>

namespace kit {

void NullMediaPlayer::Play(const Song& song) {
  CurrentSong = song;
  state_ = SoundState::Playing;
}

void NullMediaPlayer::Pause() {
  if (state_ == SoundState::Playing) state_ = SoundState::Paused;
}

void NullMediaPlayer::Resume() {
  if (state_ == SoundState::Paused) state_ = SoundState::Playing;
}

class NullAudioDevice::Voice : public SoundEffectInstance {
 public:
  Voice(NullAudioDevice& device, std::string name) : Name(std::move(name)), device_(device) {
    device_.voices_.push_back(this);
  }
  ~Voice() override { std::erase(device_.voices_, this); }

  const std::string Name;

  void Play() override {
    // Only a start from Stopped is reported, not a resume or a repeated Play. During the callback
    // this voice doesn't yet count as playing.
    if (state_ == SoundState::Stopped && device_.OnPlay) device_.OnPlay(Name, Settings());
    state_ = SoundState::Playing;
  }
  void Pause() override {
    if (state_ == SoundState::Playing) state_ = SoundState::Paused;
  }
  void Stop() override { state_ = SoundState::Stopped; }
  SoundState State() const override { return state_; }

 private:
  void ApplySettings() override {}

  NullAudioDevice& device_;
  SoundState state_ = SoundState::Stopped;
};

class NullAudioDevice::Sound : public SoundEffect {
 public:
  Sound(NullAudioDevice& device, std::string name) : device_(device), name_(std::move(name)) {}

  std::unique_ptr<SoundEffectInstance> CreateInstance() const override {
    return std::make_unique<Voice>(device_, name_);
  }

 private:
  NullAudioDevice& device_;
  std::string name_;
};

int NullAudioDevice::PlayingCount(std::string_view name) const {
  return static_cast<int>(std::ranges::count_if(voices_, [&](const Voice* voice) {
    return voice->Name == name && voice->State() == SoundState::Playing;
  }));
}

void NullAudioDevice::FinishSounds() {
  for (Voice* voice : voices_) {
    // No sound ends by itself here. Paused voices are stopped too, while looped ones carry on.
    if (!voice->Settings().IsLooped) voice->Stop();
  }
}

std::unique_ptr<SoundEffect> NullAudioDevice::LoadSound(const std::filesystem::path& file) {
  // The file isn't opened. "sounds/hit.wav" becomes "hit", the name that PlayingCount expects.
  return std::make_unique<Sound>(*this, file.stem().string());
}

bool NullAudioDevice::SetSessionCategory(AudioSessionCategory category) {
  SessionCategory = category;
  return true;
}

}  // namespace kit
