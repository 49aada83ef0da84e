#include "desktop/audio/al_sound.h"

#include <AL/alext.h>

#include <vector>

#include "desktop/audio/sound_file.h"
#include "kit/content/content_error.h"
#include "kit/core/vector.h"

namespace desktop {
namespace {

constexpr float SpeakerAngle = Pi / 6;  // from straight ahead, where OpenAL puts a stereo pair

class Voice final : public SoundEffectInstance {
 public:
  explicit Voice(const AlBuffer& buffer) {
    alSourcei(source_.Name(), AL_BUFFER, static_cast<ALint>(buffer.Name()));
    ApplySettings();
  }

  void Play() override {
    if (State() != SoundState::Playing) alSourcePlay(source_.Name());
  }
  void Pause() override { alSourcePause(source_.Name()); }
  void Stop() override { alSourceStop(source_.Name()); }

  SoundState State() const override {
    switch (source_.Get(AL_SOURCE_STATE)) {
      case AL_PLAYING: return SoundState::Playing;
      case AL_PAUSED: return SoundState::Paused;
      default: return SoundState::Stopped;
    }
  }

 private:
  void ApplySettings() override {
    alSourcef(source_.Name(), AL_GAIN, Clamp(Settings().Volume, 0, 1));
    alSourcef(source_.Name(), AL_PITCH, std::exp2(Clamp(Settings().Pitch, -1, 1)));
    alSourcei(source_.Name(), AL_LOOPING, Settings().IsLooped ? AL_TRUE : AL_FALSE);
    Pan(Clamp(Settings().Pan, -1, 1) * SpeakerAngle);
  }

  // A mono sound heeds its position, and leaves the far speaker at twice the speakers' angle. A
  // stereo one heeds the angles of its channels, which count leftward.
  void Pan(float angle) {
    alSource3f(source_.Name(), AL_POSITION, std::sin(2 * angle), 0, -std::cos(2 * angle));
    const float channels[] = {std::min(SpeakerAngle - 2 * angle, SpeakerAngle),
                              std::max(-SpeakerAngle - 2 * angle, -SpeakerAngle)};
    alSourcefv(source_.Name(), AL_STEREO_ANGLES, channels);
  }

  AlSource source_;
};

}  // namespace

AlSound::AlSound(const std::filesystem::path& file) {
  SoundFile sound(file);
  std::vector<short> samples(sound.SampleCount());
  if (!sound.ReadInto(buffer_.Name(), samples)) throw ContentError(file, "cannot be decoded");
}

std::unique_ptr<SoundEffectInstance> AlSound::CreateInstance() const {
  return std::make_unique<Voice>(buffer_);
}

}  // namespace desktop
