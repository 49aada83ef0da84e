// An X server of a test's own, exactly as large as the game, with a keyboard, a mouse and a camera.
#pragma once

#include "desktop/graphics/image.h"
#include "support/child_process.h"
#include "support/scratch_directory.h"

namespace tarn {

class VirtualDisplay {
 public:
  VirtualDisplay();

  // The value for DISPLAY.
  const std::string& Name() const { return name_; }

  // Takes the arguments of xdotool.
  void Send(const std::string& input) const;

  desktop::Image Shot() const;

 private:
  kit::ScratchDirectory directory_;
  ChildProcess server_;
  std::string name_;
};

}  // namespace tarn
