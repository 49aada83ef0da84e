// Notes which parts of which pictures a game draws, to look them up in the baked files.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kit/headless/null_graphics_device.h"
#include "shell/prelude.h"

namespace tarn {

class PaintAudit {
 public:
  // Listens to the device's draws from now on.
  explicit PaintAudit(NullGraphicsDevice& graphics);
  PaintAudit(const PaintAudit&) = delete;
  PaintAudit& operator=(const PaintAudit&) = delete;

  // Describes each drawn rectangle that has no paint in it or reaches outside its picture.
  std::vector<std::string> BlankRectangles() const;

 private:
  using Cell = std::array<int, 4>;  // a rectangle that can be ordered

  void Note(const DrawState& state, std::span<const SpriteQuad> quads);

  std::map<std::string, std::set<Cell>> drawn_;  // by file
};

}  // namespace tarn
