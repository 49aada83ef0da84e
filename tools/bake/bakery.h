// The list of everything to be baked, and the running of it on all cores.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "bake/paint/canvas.h"
#include "shell/art/picture.h"

namespace tarn::bake {

class Bakery {
 public:
  // Writes one asset's files, given their path without an extension. Jobs run side by side in any
  // order, so they share nothing that changes.
  using Job = std::function<void(const std::string& stem)>;

  // Both throw std::logic_error for a name that is taken.
  void Add(std::string_view name, Job job);
  void Paint(const Picture& picture, Painter painter);

  // Gives a stand-in to every shared texture that has no painter.
  void CoverSharedTextures();
  void StandIn(const Picture& picture);

  // Runs the jobs whose names contain the filter, and passes on what a failed job threw.
  void Run(const std::filesystem::path& directory, std::string_view filter) const;

 private:
  std::map<std::string, Job, std::less<>> jobs_;
};

}  // namespace tarn::bake
