/*
 * Plays generated sine tones through an audio device that mixes into memory, and measures what
 * comes out. WriteTone makes the file, a voice or the song player plays it, and Listen advances
 * the device and returns peaks and frequency. Time passes only as samples are mixed, so the tests
 * can count exactly how much of a sound has been used up.
 */
#include <gmock/gmock.h>
#include <sndfile.h>

#include "desktop/audio/al_device.h"
#include "kit/content/content_error.h"
#include "kit/core/vector.h"
#include "support/scratch_directory.h"

namespace desktop {
namespace {

// Files are written at the rate of the mixer, so a second of tone is a second of mixing.
constexpr int Rate = AlDevice::MemorySampleRate;
constexpr float Tone = 440;  // Hz
constexpr float Silence = 0.001f;

struct Heard {
  float Left = 0;  // peaks
  float Right = 0;
  float Frequency = 0;  // Hz
};

class AudioTest : public testing::Test {
 protected:
  // The path is the same on every call, so a new tone replaces the last one.
  std::filesystem::path WriteTone(float seconds, int channels = 1,
                                  int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16) {
    std::vector<float> samples;
    for (int frame = 0; frame < RoundToInt(seconds * Rate); ++frame) {
      samples.insert(samples.end(), channels, 0.4f * std::sin(TwoPi * Tone * frame / Rate));
    }
    std::filesystem::path path = Scratch.Path() / "tone";
    SF_INFO info{.samplerate = Rate, .channels = channels, .format = format};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // Counts single values, not frames: a stereo tone has two for each frame.
    sf_write_float(file, samples.data(), std::ssize(samples));
    sf_close(file);
    return path;
  }

  // Skips the moment in which the mixer fades from one setting to the next.
  Heard Listen(float seconds = 0.2f) {
    Device.Update();
    // These 20 ms count as playing time. Listen(0.98f) therefore moves a sound on by exactly one
    // second.
    Device.Mix(Rate / 50);
    const std::vector<float> samples = Device.Mix(RoundToInt(seconds * Rate));
    Heard heard;
    // Samples alternate between left and right. The loop starts at the second frame, as each is
    // compared with the one before.
    for (std::size_t at = 2; at < samples.size(); at += 2) {
      heard.Left = std::max(heard.Left, samples[at]);
      heard.Right = std::max(heard.Right, samples[at + 1]);
      // Each upward zero crossing on the left is one cycle. In 0.2 s a tone of 440 Hz has 88, each
      // worth 5 Hz, so the result is exact to about one such step.
      if (samples[at - 2] < 0 && samples[at] >= 0) heard.Frequency += 1 / seconds;
    }
    return heard;
  }

  ScratchDirectory Scratch;
  // Declared after Scratch, so it is destroyed first, while the files still exist. Songs refers
  // into it and has to follow.
  AlDevice Device{AudioOutput::Memory};
  MediaPlayer& Songs = Device.Songs();
};

TEST_F(AudioTest, PitchIsInOctavesAndVolumeIsLinear) {
  const auto sound = Device.LoadSound(WriteTone(0.5f));
  const auto voice = sound->CreateInstance();
  // Five listens take 1.1 s, more than the 0.5 s of the tone.
  voice->SetLooped(true);
  voice->Play();
  // Pitch 0 comes last so that the volume is then measured on the unaltered tone.
  for (const auto& [pitch, frequency] : {std::pair{-1, 220}, {1, 880}, {0, 440}}) {
    voice->SetPitch(pitch);
    EXPECT_NEAR(Listen().Frequency, frequency, 6);
  }
  const float full = Listen().Left;
  EXPECT_GT(full, 0.2f);
  voice->SetVolume(0.25f);
  EXPECT_NEAR(Listen().Left, full / 4, 0.005f);
}

TEST_F(AudioTest, PansMonoAndStereoSounds) {
  for (const int channels : {1, 2}) {
    const auto sound = Device.LoadSound(WriteTone(2, channels));
    const auto voice = sound->CreateInstance();
    voice->Play();
    const Heard centre = Listen();
    voice->SetPan(-1);
    const Heard left = Listen();
    voice->SetPan(1);
    const Heard right = Listen();
    EXPECT_NEAR(centre.Left, centre.Right, 0.005f) << channels;
    EXPECT_GT(left.Left, 10 * left.Right) << channels;
    EXPECT_GT(right.Right, 10 * right.Left) << channels;
  }
}

TEST_F(AudioTest, ASoundPausesResumesAndEndsWithoutRestarting) {
  // The length matters: 0.22 s are heard before the pause and 0.22 s after it, which leaves 0.06
  // s. If the second Play started over, the voice would still be playing at the end.
  const auto sound = Device.LoadSound(WriteTone(0.5f));
  const auto voice = sound->CreateInstance();
  EXPECT_EQ(voice->State(), SoundState::Stopped);
  voice->Play();
  Listen();
  voice->Pause();
  EXPECT_LT(Listen(1).Left, Silence);
  EXPECT_EQ(voice->State(), SoundState::Paused);
  voice->Resume();
  EXPECT_GT(Listen().Left, 0.2f);
  voice->Play();
  Listen();
  EXPECT_EQ(voice->State(), SoundState::Stopped);
}

TEST_F(AudioTest, ASongStreamsToItsEndAndHoldsItsPlaceWhilePaused) {
  Songs.Play({"song", WriteTone(5, 2, SF_FORMAT_OGG | SF_FORMAT_VORBIS)});
  EXPECT_NEAR(Listen(0.98f).Left, 0.4f, 0.03f);
  Songs.Pause();
  EXPECT_LT(Listen(2).Left, Silence);
  Songs.Resume();
  Songs.SetMuted(true);
  EXPECT_LT(Listen(0.98f).Left, Silence);
  Songs.SetMuted(false);
  // One second was heard before the pause and one passed while muted, so three of the five remain.
  for (int second = 2; second < 5; ++second) EXPECT_NEAR(Listen(0.98f).Frequency, Tone, 3);
  EXPECT_LT(Listen().Left, Silence);
  Device.Update();
  EXPECT_EQ(Songs.State(), SoundState::Stopped);
}

TEST_F(AudioTest, ARepeatingSongHasNoGapAndSurvivesAStall) {
  Songs.SetRepeating(true);
  // 0.75 s hold exactly 330 cycles, so the end joins the start in phase and a gap would show in
  // the frequency.
  Songs.Play({"song", WriteTone(0.75f, 2)});
  for (int second = 0; second < 5; ++second) EXPECT_NEAR(Listen(1).Frequency, Tone, 1.5f);
  // Ten seconds are mixed without an Update, so the stream gets no chance to refill; the next
  // Listen has to bring it back.
  Device.Mix(10 * Rate);
  EXPECT_NEAR(Listen(1).Frequency, Tone, 1.5f);
  Songs.Stop();
  EXPECT_LT(Listen().Left, Silence);
}

TEST_F(AudioTest, MissingAndDamagedFilesAreNamed) {
  for (const auto& file : {Scratch.Path() / "missing", Scratch.Write("damaged", "RIFF oops")}) {
    const auto namesIt = testing::ThrowsMessage<ContentError>(testing::HasSubstr(file.string()));
    EXPECT_THAT([&] { Device.LoadSound(file); }, namesIt);
    EXPECT_THAT([&] { Songs.Play({"song", file}); }, namesIt);
    // A failed Play must leave the player stopped.
    EXPECT_EQ(Songs.State(), SoundState::Stopped);
  }
}

}  // namespace
}  // namespace desktop
