// The devices and services that a game runs on. They outlive the game.
#pragma once

#include <filesystem>
#include <string>

namespace kit {

class Alerts;
class Analytics;
class AudioDevice;
class Clock;
class DeviceMusic;
class GamerServices;
class GraphicsDevice;
class InputDevice;
class Links;
class Reachability;
class Storage;

struct Platform {
  GraphicsDevice& Graphics;
  AudioDevice& Audio;
  InputDevice& Input;
  Clock& SystemClock;
  Storage& Documents;
  Storage& PrivateStore;
  Alerts& AlertViews;
  Links& LinkOpener;
  DeviceMusic& MusicPlayer;
  GamerServices& Gamer;
  Reachability& Network;
  Analytics& Usage;
  std::filesystem::path ResourceDirectory;  // holds the content folder
  std::string ApplicationVersion;
};

}  // namespace kit
