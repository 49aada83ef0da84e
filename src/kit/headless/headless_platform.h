// A whole platform without display, sound card, disk or real time, for tests and tools.
#pragma once

#include "kit/headless/memory_storage.h"
#include "kit/headless/null_audio_device.h"
#include "kit/headless/null_graphics_device.h"
#include "kit/headless/recording_services.h"
#include "kit/headless/scripted_input.h"
#include "kit/platform.h"

namespace kit {

struct HeadlessPlatform {
  // The directory that holds the content folder.
  explicit HeadlessPlatform(std::filesystem::path resourceDirectory)
      : ResourceDirectory(std::move(resourceDirectory)) {}

  std::filesystem::path ResourceDirectory;
  NullGraphicsDevice Graphics;
  NullAudioDevice Audio;
  ScriptedInput Input;
  ManualClock SystemClock;
  MemoryStorage Documents;
  MemoryStorage PrivateStore;
  RecordingAlerts AlertViews;
  RecordingLinks LinkOpener;
  ScriptedDeviceMusic MusicPlayer;
  RecordingGamerServices Gamer;
  ScriptedReachability Network;
  RecordingAnalytics Usage;

  // Either device may be replaced by a real one.
  Platform AsPlatform(GraphicsDevice* graphics = nullptr, InputDevice* input = nullptr) {
    return {.Graphics = graphics != nullptr ? *graphics : Graphics,
            .Audio = Audio,
            .Input = input != nullptr ? *input : Input,
            .SystemClock = SystemClock,
            .Documents = Documents,
            .PrivateStore = PrivateStore,
            .AlertViews = AlertViews,
            .LinkOpener = LinkOpener,
            .MusicPlayer = MusicPlayer,
            .Gamer = Gamer,
            .Network = Network,
            .Usage = Usage,
            .ResourceDirectory = ResourceDirectory,
            .ApplicationVersion = "0.0.0"};
  }
};

}  // namespace kit
