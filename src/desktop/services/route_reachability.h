// Reachability from the kernel's routing tables. It sends nothing, so a host is not looked up: it
// counts as reachable whenever there is a default route.
#pragma once

#include <filesystem>
#include <vector>

#include "desktop/file_descriptor.h"
#include "desktop/prelude.h"
#include "kit/services/reachability.h"

namespace desktop {

class RouteReachability final : public Reachability {
 public:
  // The directory that holds the tables `route` and `ipv6_route`.
  explicit RouteReachability(std::filesystem::path tables = "/proc/net");

  std::unique_ptr<ReachabilityProbe> ProbeAddress(std::string_view address) override;
  std::unique_ptr<ReachabilityProbe> ProbeHost(std::string_view hostName) override;

  // Calls NotifyWatchers if the kernel has announced a change of routes.
  void Update();

  // Tells each watching probe whose flags have changed.
  void NotifyWatchers();

 private:
  struct Watcher;
  class Probe;

  std::filesystem::path tables_;
  FileDescriptor announcements_;
  std::vector<std::weak_ptr<Watcher>> watchers_;
};

}  // namespace desktop
