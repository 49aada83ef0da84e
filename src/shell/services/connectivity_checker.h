// Tells the menus whether the internet can be reached, and over which kind of link.
#pragma once

#include <memory>
#include <string_view>

#include "kit/services/reachability.h"
#include "shell/event.h"
#include "shell/prelude.h"

namespace tarn {

enum class ConnectionStatus { Offline, Cellular, WiFi };

class ConnectivityChecker {
 public:
  static constexpr std::string_view HostName = "example.org";

  // Raised when a route that has been asked about changes.
  static inline Event<> Changed;

  // The game names the network to ask when it starts, and has it forgotten when it goes away.
  static void Use(Reachability& network);
  static void Forget();

  static ConnectionStatus InternetStatus();
  static ConnectionStatus LocalWiFiStatus();
  static ConnectionStatus RemoteHostStatus();
  static bool IsHostReachable(std::string_view host);

  // The flags are 0 if they cannot be read.
  static bool IsDefaultRouteAvailable(ReachabilityFlags& flags);
  static bool IsLocalWiFiAvailable(ReachabilityFlags& flags);
  static bool IsReachable(ReachabilityFlags flags);

 private:
  using Probe = std::unique_ptr<ReachabilityProbe>;

  static Reachability& Network();
  static bool IsAddressAvailable(Probe& probe, std::string_view address, ReachabilityFlags& flags);
  static void OnReachabilityChanged(ReachabilityFlags flags);

  static inline Reachability* network_ = nullptr;
  static inline Probe defaultRouteReachability_;
  static inline Probe localWiFiReachability_;
  static inline Probe remoteHostReachability_;
};

}  // namespace tarn
