/*
 * Collects named jobs and runs those that a filter picks on several threads. A painted picture is
 * kept twice under its name: as a job that saves a PNG, and as a function that paints it anew for
 * other jobs. Both maps must be filled before Run, because the workers read them without a lock.
 */
#include "bake/bakery.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "shell/art/menu_assets.h"
#include "shell/art/runner_assets.h"
#include "shell/art/world_assets.h"

namespace tarn::bake {

void Bakery::Add(std::string_view name, Job job) {
  if (!jobs_.emplace(name, std::move(job)).second) {
    throw std::logic_error(std::string(name) + " is made twice");
  }
}

void Bakery::Paint(const Picture& picture, Painter painter) {
  const auto paint = [width = picture.Width, height = picture.Height,
                      painter = std::move(painter)] {
    Canvas canvas(width, height);
    painter(canvas);
    return canvas;
  };
  // Add comes first, so a taken name throws before the picture is listed.
  Add(picture.Name, [paint](const std::string& stem) { paint().Save(stem + ".png"); });
  pictures_.emplace(picture.Name, paint);
}

const Bakery::Source& Bakery::SourceOf(std::string_view name) const {
  const auto picture = pictures_.find(name);
  if (picture == pictures_.end()) throw std::logic_error(std::string(name) + " has no painter");
  return picture->second;
}

Canvas Bakery::Painted(std::string_view name) const { return SourceOf(name)(); }

void Bakery::RequireSharedTextures() const {
  SharedTexture::ForEach([this](const Picture& picture) { SourceOf(picture.Name); });
}

void Bakery::Run(const std::filesystem::path& directory, std::string_view filter) const {
  std::vector<std::function<void()>> queue;
  for (const auto& entry : jobs_) {
    if (entry.first.find(filter) == std::string::npos) continue;
    const std::filesystem::path stem = directory / entry.first;
    std::filesystem::create_directories(stem.parent_path());
    queue.push_back([&entry, stem] { entry.second(stem.string()); });
  }
  if (queue.empty()) throw std::invalid_argument("nothing is named like " + std::string(filter));

  std::atomic<std::size_t> next = 0;
  // The core count may be reported as 0, hence at least one worker.
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // The atomic counter hands out each index once. With 3 jobs and 2 workers it ends at 5, as
      // each worker draws one number too many and stops.
      for (std::size_t job = next++; job < queue.size(); job = next++) queue[job]();
    });
  }
  // Rethrows what a worker's job threw. The other futures still wait for their threads when they
  // are destroyed, before the queue goes.
  for (auto& worker : workers) worker.get();
}

}  // namespace tarn::bake
