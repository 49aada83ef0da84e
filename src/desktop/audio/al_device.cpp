/*
 * Opens an OpenAL device, makes its context current, and builds the song stream within it. Sound
 * effects join later through the same context, which is why they need a live AlDevice. With
 * AudioOutput::Memory nothing plays by itself: Mix renders the next frames on request.
 */
#include "desktop/audio/al_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <stdexcept>

#include "desktop/audio/al_sound.h"
#include "desktop/audio/song_stream.h"
#include "desktop/quiet_standard_error.h"

namespace desktop {
namespace {

constexpr ALCint MaxVoices = 1024;  // every instance holds one, playing or not

// A context must not be current when it is destroyed.
void DestroyContext(ALCcontext* context) {
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

ALCdevice* OpenDevice(AudioOutput output) {
  const QuietStandardError quiet;
  ALCdevice* device =
      output == AudioOutput::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (device == nullptr) throw std::runtime_error("there is no sound device");
  return device;
}

ALCcontext* EnterContext(ALCdevice* device, AudioOutput output) {
  std::vector<ALCint> attributes = {ALC_MONO_SOURCES, MaxVoices, ALC_HRTF_SOFT, ALC_FALSE};
  // A loopback device has no hardware format to adopt, so the context must be given one.
  if (output == AudioOutput::Memory) {
    attributes.insert(attributes.end(),
                      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                       ALC_FLOAT_SOFT, ALC_FREQUENCY, AlDevice::MemorySampleRate});
  }
  // The list is pairs of name and value, ended by a 0.
  attributes.push_back(0);

  const QuietStandardError quiet;
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (context == nullptr) throw std::runtime_error("the sound device does not start");
  alcMakeContextCurrent(context);
  return context;
}

}  // namespace

// Members are built downward and destroyed upward: the stream's sources and buffers go while the
// context is still current, then the context, then the device.
struct AlDevice::Handles {
  explicit Handles(AudioOutput output)
      : Device(OpenDevice(output)), Context(EnterContext(Device.get(), output)) {}

  Owned<ALCdevice, alcCloseDevice> Device;
  Owned<ALCcontext, DestroyContext> Context;
  SongStream Stream;
};

AlDevice::AlDevice(AudioOutput output) : handles_(std::make_unique<Handles>(output)) {}

AlDevice::~AlDevice() = default;

std::unique_ptr<SoundEffect> AlDevice::LoadSound(const std::filesystem::path& file) {
  return std::make_unique<AlSound>(file);
}

MediaPlayer& AlDevice::Songs() { return handles_->Stream; }

void AlDevice::Update() { handles_->Stream.Refill(); }

void AlDevice::SetSuspended(bool suspended) {
  (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(handles_->Device.get());
}

std::vector<float> AlDevice::Mix(int frames) {
  // Two samples a frame: 441 frames, 10 ms at 44100 Hz, give 882 floats.
  std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
  alcRenderSamplesSOFT(handles_->Device.get(), samples.data(), frames);
  return samples;
}

}  // namespace desktop
