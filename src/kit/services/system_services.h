// Small favours of the system: alerts, links, and its own music player.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct Alert {
  std::string Title;
  std::string Message;
  std::vector<std::string> Buttons;
  std::function<void(int button)> OnClicked;  // may be empty
};

class Alerts {
 public:
  virtual ~Alerts() = default;

  // Returns at once; the alert takes the player's input until it is answered.
  virtual void Show(Alert alert) = 0;
};

class Links {
 public:
  virtual ~Links() = default;

  virtual bool CanOpen(std::string_view url) const = 0;
  virtual void Open(std::string_view url) = 0;
};

class DeviceMusic {
 public:
  virtual ~DeviceMusic() = default;

  virtual bool IsPlaying() const = 0;
  virtual void Stop() = 0;
};

}  // namespace kit
