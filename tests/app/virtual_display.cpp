#include "app/virtual_display.h"

#include <sstream>

#include "kit/content/content_manager.h"
#include "shell/main_game.h"

namespace tarn {
namespace {

constexpr int Width = MainGame::ScreenBounds.Width;
constexpr int Height = MainGame::ScreenBounds.Height;

// The server picks a free number and prints it when it is ready. It keeps its pixels in a file.
std::string ServerCommand(const std::filesystem::path& directory) {
  return "Xvfb -displayfd 1 -nolisten tcp -noreset -nocursor -screen 0 " + std::to_string(Width) +
         'x' + std::to_string(Height) + "x24 -fbdir '" + directory.string() + "'";
}

// Warnings may come before it.
std::string NumberIn(const std::string& output) {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line) && !lines.eof();) {
    if (!line.empty() && line.find_first_not_of("0123456789") == line.npos) return line;
  }
  return {};
}

}  // namespace

VirtualDisplay::VirtualDisplay()
    : server_(ServerCommand(directory_.Path()), directory_.Path() / "server.log") {
  WaitFor("the X server", [this] {
    if (server_.ExitCode()) throw std::runtime_error("Xvfb has ended: " + server_.Output());
    return !NumberIn(server_.Output()).empty();
  });
  name_ = ':' + NumberIn(server_.Output());
}

void VirtualDisplay::Send(const std::string& input) const {
  ChildProcess tool("env DISPLAY=" + name_ + " xdotool " + input, directory_.Path() / "input.log");
  if (tool.Wait() != 0) throw std::runtime_error("xdotool " + input + ": " + tool.Output());
}

// The file ends with the pixels, each as blue, green, red and a spare byte.
desktop::Image VirtualDisplay::Shot() const {
  const std::string file = ReadContentFile(directory_.Path() / "Xvfb_screen0");
  desktop::Image shot(Width, Height);
  const auto* bytes =
      reinterpret_cast<const std::uint8_t*>(&file.at(file.size() - 4 * shot.Pixels.size()));
  for (Color& pixel : shot.Pixels) {
    pixel = {bytes[2], bytes[1], bytes[0], 255};
    bytes += 4;
  }
  return shot;
}

}  // namespace tarn
