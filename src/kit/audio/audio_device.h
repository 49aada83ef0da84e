// Sound effects, their playing instances, and the song player.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace kit {

enum class SoundState { Playing, Paused, Stopped };

struct SoundSettings {
  float Volume = 1;  // 0..1
  float Pitch = 0;   // -1 an octave down .. 1 an octave up
  float Pan = 0;     // -1 left .. 1 right
  bool IsLooped = false;
};

// One voice of a sound effect; it must not outlive the effect. Settings apply at once.
class SoundEffectInstance {
 public:
  virtual ~SoundEffectInstance() = default;

  // Starts a stopped sound and resumes a paused one; a playing one plays on.
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void Stop() = 0;
  virtual SoundState State() const = 0;
  void Resume() {
    if (State() == SoundState::Paused) Play();
  }

  const SoundSettings& Settings() const { return settings_; }
  void SetVolume(float volume) { Change(settings_.Volume, volume); }
  void SetPitch(float pitch) { Change(settings_.Pitch, pitch); }
  void SetPan(float pan) { Change(settings_.Pan, pan); }
  void SetLooped(bool looped) { Change(settings_.IsLooped, looped); }

 private:
  virtual void ApplySettings() = 0;

  template <typename T>
  void Change(T& setting, T value) {
    setting = value;
    ApplySettings();
  }

  SoundSettings settings_;
};

class SoundEffect {
 public:
  virtual ~SoundEffect() = default;
  virtual std::unique_ptr<SoundEffectInstance> CreateInstance() const = 0;
};

struct Song {
  std::string Name;
  std::filesystem::path File;
};

// Plays one song at a time.
class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;

  // From its start. Throws ContentError.
  virtual void Play(const Song& song) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void Stop() = 0;
  virtual SoundState State() const = 0;

  virtual void SetRepeating(bool repeating) = 0;
  virtual void SetMuted(bool muted) = 0;
};

// How the game's sound shares the speakers with other programs.
enum class AudioSessionCategory { Mixed, Exclusive };

// Everything a device makes must be destroyed before the device.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Throws ContentError.
  virtual std::unique_ptr<SoundEffect> LoadSound(const std::filesystem::path& file) = 0;
  virtual MediaPlayer& Songs() = 0;

  // Returns whether the device can do so.
  virtual bool SetSessionCategory(AudioSessionCategory category) = 0;
};

}  // namespace kit
