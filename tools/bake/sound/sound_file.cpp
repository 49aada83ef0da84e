/*
 * Writes a finished track to disk through libsndfile, as 16-bit PCM WAV or as Ogg Vorbis. Both
 * public functions share one writer, which closes the file before it returns. The Ogg path depends
 * on that: it then reads the whole file back, walks it page by page to zero the serial numbers and
 * renew the checksums, and writes the bytes over the old ones.
 */
#include "bake/sound/sound_file.h"

#include <ogg/ogg.h>
#include <sndfile.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace tarn::bake::sound {
namespace {

void Save(const Track& track, const std::string& file, int format) {
  SF_INFO info{.samplerate = SampleRate, .channels = 2, .format = format};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open(file.c_str(), SFM_WRITE, &info),
                                                            sf_close);
  // Also serves a failed open: given null, sf_strerror tells why the last sf_open failed.
  const auto fail = [&] { throw std::runtime_error(file + ": " + sf_strerror(sound.get())); };
  if (!sound) fail();

  // The Vorbis encoder keeps each block it is given on the stack.
  constexpr sf_count_t BlockFrames = 4096;
  const sf_count_t total = std::ssize(track.Frames());
  for (sf_count_t done = 0; done < total; done += BlockFrames) {
    // 10000 frames go out as 4096, 4096 and 1808, and an empty track writes none.
    const sf_count_t count = std::min(BlockFrames, total - done);
    if (sf_writef_float(sound.get(), track.Frames()[done].data(), count) != count) fail();
  }
}

// libsndfile gives every Ogg stream a random serial number, which would make each bake differ.
void ClearSerialNumber(const std::string& file) {
  constexpr int SerialOffset = 14;
  constexpr int SegmentCountOffset = 26;  // the segments' sizes follow, and end the header

  std::vector<unsigned char> bytes(std::filesystem::file_size(file));
  auto* raw = reinterpret_cast<char*>(bytes.data());
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  stream.read(raw, std::ssize(bytes));
  for (unsigned char* header = bytes.data(); header < bytes.data() + bytes.size();) {
    unsigned char* sizes = header + SegmentCountOffset + 1;
    unsigned char* body = sizes + header[SegmentCountOffset];
    // With two segments of 255 and 10 bytes, the header is 27 + 2 = 29 bytes and the body 265, so
    // the next page starts 294 bytes on.
    ogg_page page{header, body - header, body, std::accumulate(sizes, body, 0L)};
    std::fill_n(header + SerialOffset, 4, 0);
    // The checksum covers the header too, so decoders would reject the changed page without this.
    ogg_page_checksum_set(&page);
    header = body + page.body_len;
  }
  if (!stream.seekp(0).write(raw, std::ssize(bytes)).flush()) {
    throw std::runtime_error(file + ": cannot be rewritten");
  }
}

}  // namespace

void SaveWav(const Track& track, const std::string& file) {
  Save(track, file, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

void SaveOgg(const Track& track, const std::string& file) {
  Save(track, file, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
  ClearSerialNumber(file);
}

}  // namespace tarn::bake::sound
