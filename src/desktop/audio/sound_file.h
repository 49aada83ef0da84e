// A mono or stereo sound file, decoded piece by piece.
#pragma once

#include <AL/al.h>
#include <sndfile.h>

#include <filesystem>
#include <span>

#include "desktop/owned.h"

namespace desktop {

class SoundFile {
 public:
  // Throws ContentError.
  explicit SoundFile(const std::filesystem::path& file);

  std::size_t SampleCount() const {
    return static_cast<std::size_t>(info_.frames) * info_.channels;
  }

  // Decodes as much as the scratch space holds into the buffer. Returns false at the end.
  bool ReadInto(ALuint buffer, std::span<short> scratch);
  void Rewind() { sf_seek(file_.get(), 0, SEEK_SET); }

 private:
  SF_INFO info_{};
  Owned<SNDFILE, sf_close> file_;
};

}  // namespace desktop
