// The audio device on OpenAL Soft. A process has one at a time.
#pragma once

#include <vector>

#include "desktop/prelude.h"
#include "kit/audio/audio_device.h"

namespace desktop {

enum class AudioOutput {
  Speakers,
  Memory,  // mixes only when asked to, and returns the samples
};

class AlDevice final : public AudioDevice {
 public:
  static constexpr int MemorySampleRate = 44100;

  // Throws std::runtime_error if there is no sound device.
  explicit AlDevice(AudioOutput output = AudioOutput::Speakers);
  ~AlDevice() override;

  std::unique_ptr<SoundEffect> LoadSound(const std::filesystem::path& file) override;
  MediaPlayer& Songs() override;

  // On a desktop every program's sound is mixed with the others'.
  bool SetSessionCategory(AudioSessionCategory category) override {
    return category == AudioSessionCategory::Mixed;
  }

  // Keeps the song going. Call it in every frame.
  void Update();

  // Holds all sound where it is, without changing any state that the game can see.
  void SetSuspended(bool suspended);

  // For AudioOutput::Memory: the next frames, left and right in turn.
  std::vector<float> Mix(int frames);

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
};

}  // namespace desktop
