#include "bake/bakery.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bake/paint/palette.h"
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
  Add(picture.Name, [width = picture.Width, height = picture.Height,
                     painter = std::move(painter)](const std::string& stem) {
    Canvas canvas(width, height);
    painter(canvas);
    canvas.Save(stem + ".png");
  });
}

void Bakery::CoverSharedTextures() {
  SharedTexture::ForEach([this](const Picture& picture) { StandIn(picture); });
}

void Bakery::StandIn(const Picture& picture) {
  if (jobs_.contains(picture.Name)) return;
  Paint(picture, [](Canvas& canvas) { canvas.Flood(palette::SteelLight.Faded(0.4f)); });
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
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t job = next++; job < queue.size(); job = next++) queue[job]();
    });
  }
  for (auto& worker : workers) worker.get();
}

}  // namespace tarn::bake
