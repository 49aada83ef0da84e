// A sound effect, decoded whole into an OpenAL buffer.
#pragma once

#include "desktop/audio/al_objects.h"
#include "desktop/prelude.h"
#include "kit/audio/audio_device.h"

namespace desktop {

class AlSound final : public SoundEffect {
 public:
  // Throws ContentError.
  explicit AlSound(const std::filesystem::path& file);

  std::unique_ptr<SoundEffectInstance> CreateInstance() const override;

 private:
  AlBuffer buffer_;
};

}  // namespace desktop
