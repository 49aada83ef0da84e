/*
 * Opens a sound file, refuses those it cannot use, and decodes the rest into OpenAL buffers, each
 * read going on where the last one ended.
 */
#include "desktop/audio/sound_file.h"

#include "desktop/prelude.h"
#include "kit/content/content_error.h"

namespace desktop {

SoundFile::SoundFile(const std::filesystem::path& file)
    : file_(sf_open(file.c_str(), SFM_READ, &info_)) {
  if (!file_) throw ContentError(file, sf_strerror(nullptr));
  // SF_COUNT_MAX stands for an unknown length, from which SampleCount could size nothing.
  if (info_.frames <= 0 || info_.frames == SF_COUNT_MAX) throw ContentError(file, "is cut short");
  if (info_.channels > 2) throw ContentError(file, "has more than two channels");
}

bool SoundFile::ReadInto(ALuint buffer, std::span<short> scratch) {
  const sf_count_t samples = sf_read_short(file_.get(), scratch.data(), std::ssize(scratch));
  if (samples <= 0) return false;
  // The size is in bytes: 8192 samples make 16384.
  alBufferData(buffer, info_.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, scratch.data(),
               static_cast<ALsizei>(samples * sizeof(short)), info_.samplerate);
  return true;
}

}  // namespace desktop
