// Ownership of OpenAL's sources and buffers.
#pragma once

#include <AL/al.h>

namespace desktop {

// If OpenAL has none left the name is 0, which it rejects without harm: a source stays silent.
template <auto Generate, auto Delete>
class AlObject {
 public:
  AlObject() { Generate(1, &name_); }
  AlObject(const AlObject&) = delete;
  AlObject& operator=(const AlObject&) = delete;
  ~AlObject() { Delete(1, &name_); }

  ALuint Name() const { return name_; }

 private:
  ALuint name_ = 0;
};

using AlBuffer = AlObject<alGenBuffers, alDeleteBuffers>;

class AlSource : public AlObject<alGenSources, alDeleteSources> {
 public:
  ALint Get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(Name(), property, &value);
    return value;
  }
};

}  // namespace desktop
