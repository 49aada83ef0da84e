// The baked content on the real devices, and what the sound must measure up to.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "desktop/audio/al_device.h"
#include "desktop/graphics/gl_device.h"
#include "desktop/owned.h"
#include "replay/replay.h"
#include "shell/audio/sound_names.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;

const fs::path Content = TARN_CONTENT_DIR;

// Appends the ending with concat, which adds no separator: a sound "x" becomes x.wav in the sound
// folder. A song's path is used as it stands.
fs::path FileOf(std::string_view sound) { return (Content / SoundFolder / sound).concat(".wav"); }
fs::path FileOf(const SongFile& song) { return Content / song.Path; }

// The sounds with constants of their own, then those listed in SoundNames. Songs are not among
// them, so tests that want them add them.
std::vector<fs::path> SoundFiles() {
  std::vector files{FileOf(ImpactSound), FileOf(PickUpSound), FileOf(PressSound),
                    FileOf(LaunchSound), FileOf(RecordSound)};
  for (const std::string_view name : SoundNames) files.push_back(FileOf(name));
  return files;
}

// The largest distance from zero on either side. An empty or silent span gives 0.
float PeakOf(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// A whole sound file in memory as floats, with the samples of all channels of a frame side by
// side. The file is closed when the constructor ends, as nothing reads it later.
class Recording {
 public:
  explicit Recording(const fs::path& path) {
    const desktop::Owned<SNDFILE, sf_close> file(sf_open(path.c_str(), SFM_READ, &info_));
    // With no file handle to ask, libsndfile gives the reason for the last failed open when passed
    // null.
    if (!file) throw ContentError(path, sf_strerror(nullptr));
    // sf_open has filled in info_ by now. One second of stereo at 44100 Hz needs 88200 floats.
    samples_.resize(info_.frames * info_.channels);
    sf_readf_float(file.get(), samples_.data(), info_.frames);
  }

  // Multiplies before it divides, so that no fraction of a second is lost: 66150 frames at 44100
  // Hz give 1.5 s.
  TimeSpan Length() const { return TimeSpan(1s) * info_.frames / info_.samplerate; }
  // Full scale is 0 dB. A peak of 0.5 is about -6 dB, and -1 dB is about 0.89.
  float PeakDecibels() const { return 20 * std::log10(PeakOf(samples_)); }

  // The largest change in any channel from the frame before this one; before the first is the last.
  float StepInto(sf_count_t frame) const {
    // Wraps round the ends, which lets callers ask for negative frames. The length is added first
    // because % keeps the sign in C++: of 1000 frames, -1 becomes 999. This holds down to minus
    // the length.
    const auto sampleAt = [&](sf_count_t at, int channel) {
      return samples_[(at + info_.frames) % info_.frames * info_.channels + channel];
    };
    float step = 0;
    for (int channel = 0; channel < info_.channels; ++channel) {
      step = std::max(step, std::abs(sampleAt(frame, channel) - sampleAt(frame - 1, channel)));
    }
    return step;
  }

 private:
  SF_INFO info_{};
  std::vector<float> samples_;
};

// A replay loads all the shared pictures, fonts and shaders, and a level those of its entities.
TEST(Assets, EveryPictureFontAndShaderLoadsOnTheRealDevice) {
  desktop::GlDevice graphics;
  Replay replay(&graphics);
  for (int index = 0; index < LevelCount; ++index) replay.GetPlayfield().Load(index);
  replay.Draw();
  // Looks for the pixel with the most green, so a picture that stayed black fails.
  EXPECT_GT(std::ranges::max(graphics.ReadPixels().Pixels, {}, &Color::G).G, 128);
}

TEST(Assets, EverySoundAndSongIsHeardOnTheRealDevice) {
  constexpr float Audible = 0.01f;
  const auto listen = [](desktop::AlDevice& audio) {
    audio.Update();
    // Half a second of output, reduced to its peak.
    return PeakOf(audio.Mix(desktop::AlDevice::MemorySampleRate / 2));
  };
  for (const fs::path& file : SoundFiles()) {
    // A new device for each file, so that no sound still playing from the last one can pass for
    // this one.
    desktop::AlDevice audio(desktop::AudioOutput::Memory);
    const auto sound = audio.LoadSound(file);
    const auto voice = sound->CreateInstance();
    voice->Play();
    EXPECT_GT(listen(audio), Audible) << file;
  }
  for (const SongFile& song : {GameplaySongFile, ResultSongFile}) {
    desktop::AlDevice audio(desktop::AudioOutput::Memory);
    audio.Songs().Play({std::string(song.Name), FileOf(song)});
    EXPECT_GT(listen(audio), Audible) << song.Name;
  }
}

TEST(Assets, NoSoundPeaksAboveMinusOneDecibel) {
  std::vector<fs::path> files = SoundFiles();
  files.insert(files.end(), {FileOf(GameplaySongFile), FileOf(ResultSongFile)});
  for (const fs::path& file : files) EXPECT_LE(Recording(file).PeakDecibels(), -1) << file;
}

// A click is a step that stands out from those around it.
TEST(Assets, LoopsAreLongEnoughAndJoinWithoutAClick) {
  constexpr int NearbyFrames = 100;
  const std::pair<fs::path, TimeSpan> loops[] = {{FileOf(GameplaySongFile), 45s},
                                                 {FileOf(ResultSongFile), 20s},
                                                 {FileOf(MenuLoopSound), 5s},
                                                 {FileOf(PauseLoopSound), 5s}};
  for (const auto& [file, shortest] : loops) {
    const Recording loop(file);
    EXPECT_GE(loop.Length(), shortest) << file;
    float nearby = 0;
    // Measures 100 steps on each side of the join but leaves out step 0, the join itself, which
    // would otherwise set its own limit.
    for (int frame = 1; frame <= NearbyFrames; ++frame) {
      nearby = std::max({nearby, loop.StepInto(frame), loop.StepInto(-frame)});
    }
    // If the largest step nearby is 0.04, the one from the last frame to the first may be up to
    // 0.06.
    EXPECT_LE(loop.StepInto(0), 1.5f * nearby) << file;
  }
}

}  // namespace
}  // namespace tarn
