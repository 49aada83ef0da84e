/*
 * Turns reachability flags into a connection status for the default route, the local network and
 * one remote host. Each of the three has a probe that is made by the first question about it, then
 * kept and watched, so that a change raises Changed. The state is static and shared by all
 * callers, and Use has to come before the questions.
 */
#include "shell/services/connectivity_checker.h"

#include <stdexcept>

namespace tarn {
namespace {

using namespace reachability;

constexpr std::string_view DefaultRoute = "0.0.0.0";
constexpr std::string_view LinkLocalNetwork = "169.254.0.0";

}  // namespace

void ConnectivityChecker::Use(Reachability& network) {
  // This empties Changed as well, so listeners have to subscribe after Use.
  Forget();
  network_ = &network;
}

void ConnectivityChecker::Forget() {
  defaultRouteReachability_.reset();
  localWiFiReachability_.reset();
  remoteHostReachability_.reset();
  Changed = {};
  network_ = nullptr;
}

ConnectionStatus ConnectivityChecker::InternetStatus() {
  ReachabilityFlags flags = 0;
  // The call fills the flags before the right side of && and the lines below read them.
  if (IsDefaultRouteAvailable(flags) && (flags & IsDirect)) return ConnectionStatus::Offline;
  if (flags & IsWWAN) return ConnectionStatus::Cellular;
  return flags == 0 ? ConnectionStatus::Offline : ConnectionStatus::WiFi;
}

ConnectionStatus ConnectivityChecker::LocalWiFiStatus() {
  ReachabilityFlags flags = 0;
  return IsLocalWiFiAvailable(flags) && (flags & IsDirect) ? ConnectionStatus::WiFi
                                                           : ConnectionStatus::Offline;
}

ConnectionStatus ConnectivityChecker::RemoteHostStatus() {
  // Remembered so that the probe is watched once, and not again by each later call.
  const bool isNew = !remoteHostReachability_;
  if (isNew) remoteHostReachability_ = Network().ProbeHost(HostName);
  const ReachabilityFlags flags = remoteHostReachability_->ReadFlags().value_or(0);
  if (isNew) remoteHostReachability_->Watch(OnReachabilityChanged);

  if (!IsReachable(flags)) return ConnectionStatus::Offline;
  return flags & IsWWAN ? ConnectionStatus::Cellular : ConnectionStatus::WiFi;
}

bool ConnectivityChecker::IsHostReachable(std::string_view host) {
  // This probe is never watched and is gone at the end of the statement. An empty name is answered
  // before Network can throw.
  return !host.empty() && IsReachable(Network().ProbeHost(host)->ReadFlags().value_or(0));
}

bool ConnectivityChecker::IsDefaultRouteAvailable(ReachabilityFlags& flags) {
  return IsAddressAvailable(defaultRouteReachability_, DefaultRoute, flags);
}

bool ConnectivityChecker::IsLocalWiFiAvailable(ReachabilityFlags& flags) {
  return IsAddressAvailable(localWiFiReachability_, LinkLocalNetwork, flags);
}

bool ConnectivityChecker::IsReachable(ReachabilityFlags flags) {
  // A mobile network connects by itself when it is used.
  const bool needsNoConnection = !(flags & ConnectionRequired) || (flags & IsWWAN);
  // Reachable with ConnectionRequired is false, but adding IsWWAN makes it true.
  return (flags & Reachable) && needsNoConnection;
}

Reachability& ConnectivityChecker::Network() {
  if (network_ == nullptr) throw std::logic_error("there is no network to ask");
  return *network_;
}

bool ConnectivityChecker::IsAddressAvailable(Probe& probe, std::string_view address,
                                             ReachabilityFlags& flags) {
  if (!probe) {
    probe = Network().ProbeAddress(address);
    probe->Watch(OnReachabilityChanged);
  }
  flags = probe->ReadFlags().value_or(0);
  return IsReachable(flags);
}

void ConnectivityChecker::OnReachabilityChanged(ReachabilityFlags) { Changed.Raise(); }

}  // namespace tarn
