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

  // A fresh copy of another picture, for a job that shows it inside its own.
  Canvas Painted(std::string_view name) const;

  // Throws std::logic_error if a shared texture has no painter.
  void RequireSharedTextures() const;

  // Runs the jobs whose names contain the filter, and passes on what a failed job threw.
  void Run(const std::filesystem::path& directory, std::string_view filter) const;

 private:
  using Source = std::function<Canvas()>;

  const Source& SourceOf(std::string_view name) const;

  std::map<std::string, Job, std::less<>> jobs_;
  std::map<std::string, Source, std::less<>> pictures_;
};

}  // namespace tarn::bake
