// A window with a current OpenGL ES 3 context. A process has one at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "desktop/prelude.h"
#include "kit/core/rectangle.h"

namespace desktop {

struct WindowSettings {
  std::string Title;
  Point Size{1280, 768};
  bool IsOffscreen = false;  // needs no display, and shows nothing
};

class GlWindow {
 public:
  // Throws std::runtime_error if there is no display or no OpenGL ES 3.
  explicit GlWindow(const WindowSettings& settings);
  ~GlWindow();

  // Pointers move in points; on a dense display a point is several pixels.
  Point SizeInPoints() const;
  Point SizeInPixels() const;

  // Throws ContentError.
  void SetIcon(const std::filesystem::path& file);

  void ToggleFullscreen();
  void Present();

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
};

}  // namespace desktop
