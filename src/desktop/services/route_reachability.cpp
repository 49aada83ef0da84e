/*
 * Judges whether an address can be reached by reading the kernel's routing tables as text. The
 * returned probe owns its Watcher, while the service holds only a weak reference, so dropping the
 * probe ends its notices. Each ReadFlags reads the tables afresh. Update empties the netlink
 * socket and, if anything came in, lets NotifyWatchers read again for each live watcher that has a
 * handler.
 */
#include "desktop/services/route_reachability.h"

#include <arpa/inet.h>
#include <linux/rtnetlink.h>
#include <net/route.h>
#include <sys/socket.h>

#include <bit>
#include <fstream>
#include <sstream>
#include <utility>

#include "kit/core/log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr in_addr_t DefaultRoute = 0;

bool IsUsable(unsigned routeFlags) { return (routeFlags & (RTF_UP | RTF_REJECT)) == RTF_UP; }

ReachabilityFlags FlagsThrough(std::string_view interface) {
  return reachability::Reachable | (interface.starts_with("ww") ? reachability::IsWWAN : 0);
}

// The narrowest route that covers the address decides.
ReachabilityFlags FindIpv4Route(std::istream& table, in_addr_t address) {
  ReachabilityFlags found = 0;
  int longestPrefix = -1;
  for (std::string line; std::getline(table, line);) {
    std::string interface, skipped;
    in_addr_t destination = 0, mask = 0;
    unsigned flags = 0;
    std::istringstream fields(line);
    // The columns are interface, destination, gateway and flags, then three that are skipped, then
    // the mask. The heading line does not parse as hex numbers, so the test of the stream passes
    // over it.
    fields >> interface >> std::hex >> destination >> skipped >> flags;
    fields >> skipped >> skipped >> skipped >> mask;
    // The table prints each address as its raw network-order word, which is also what inet_pton
    // stores, so no bytes are swapped.
    if (!fields || !IsUsable(flags) || (address & mask) != destination) continue;
    if (std::popcount(mask) <= longestPrefix) continue;

    // A tunnel's default route has no gateway either, yet it leads beyond the local link.
    const bool isDirect = (flags & RTF_GATEWAY) == 0 && destination != DefaultRoute;
    longestPrefix = std::popcount(mask);
    found = FlagsThrough(interface) | (isDirect ? reachability::IsDirect : 0);
  }
  return found;
}

ReachabilityFlags FindIpv6DefaultRoute(std::istream& table) {
  // Source, source prefix, next hop, metric and two counters stand between the prefix length and
  // the flags.
  constexpr int FieldsBeforeFlags = 6;
  for (std::string line; std::getline(table, line);) {
    std::string interface, skipped;
    unsigned prefixLength = 0, flags = 0;
    std::istringstream fields(line);
    fields >> skipped >> std::hex >> prefixLength;
    for (int field = 0; field < FieldsBeforeFlags; ++field) fields >> skipped;
    fields >> flags >> interface;
    if (fields && prefixLength == 0 && IsUsable(flags)) return FlagsThrough(interface);
  }
  return 0;
}

}  // namespace

struct RouteReachability::Watcher {
  fs::path Tables;
  std::optional<in_addr_t> Address;
  std::optional<ReachabilityFlags> LastFlags;
  std::function<void(ReachabilityFlags)> Handler;

  std::optional<ReachabilityFlags> ReadFlags() const {
    std::ifstream ipv4(Tables / "route");
    if (!Address || !ipv4) return std::nullopt;
    const ReachabilityFlags flags = FindIpv4Route(ipv4, *Address);
    if (flags != 0 || Address != DefaultRoute) return flags;
    std::ifstream ipv6(Tables / "ipv6_route");
    return FindIpv6DefaultRoute(ipv6);
  }
};

class RouteReachability::Probe final : public ReachabilityProbe {
 public:
  explicit Probe(std::shared_ptr<Watcher> watcher) : watcher_(std::move(watcher)) {}

  std::optional<ReachabilityFlags> ReadFlags() override { return watcher_->ReadFlags(); }

  void Watch(std::function<void(ReachabilityFlags)> handler) override {
    watcher_->Handler = std::move(handler);
    // These flags are the baseline, so the handler first runs on a later change, not here.
    watcher_->LastFlags = ReadFlags();
  }

 private:
  std::shared_ptr<Watcher> watcher_;
};

RouteReachability::RouteReachability(fs::path tables)
    : tables_(std::move(tables)),
      announcements_(socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE)) {
  const sockaddr_nl topics{.nl_family = AF_NETLINK,
                           .nl_groups = RTMGRP_LINK | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE};
  const auto* address = reinterpret_cast<const sockaddr*>(&topics);
  if (!announcements_.IsOpen() || bind(announcements_.Number(), address, sizeof topics) != 0) {
    Log(LogLevel::Debug, "changes of the network will go unannounced");
  }
}

std::unique_ptr<ReachabilityProbe> RouteReachability::ProbeAddress(std::string_view address) {
  const auto watcher = std::make_shared<Watcher>(Watcher{tables_});
  in_addr parsed{};
  if (inet_pton(AF_INET, std::string(address).c_str(), &parsed) == 1) {
    watcher->Address = parsed.s_addr;
  }
  std::erase_if(watchers_, [](const auto& other) { return other.expired(); });
  watchers_.push_back(watcher);
  return std::make_unique<Probe>(watcher);
}

std::unique_ptr<ReachabilityProbe> RouteReachability::ProbeHost(std::string_view) {
  return ProbeAddress("0.0.0.0");
}

void RouteReachability::Update() {
  if (watchers_.empty() || !announcements_.IsOpen()) return;
  bool hasNews = false;
  char firstByte = 0;  // the rest of each announcement is dropped
  while (recv(announcements_.Number(), &firstByte, 1, 0) > 0) hasNews = true;
  if (hasNews) NotifyWatchers();
}

void RouteReachability::NotifyWatchers() {
  // A copy, because a handler may create probes.
  for (const std::weak_ptr<Watcher>& entry : std::vector(watchers_)) {
    // The lock keeps the watcher alive through the call, even if its handler destroys the probe.
    const std::shared_ptr<Watcher> watcher = entry.lock();
    if (!watcher || !watcher->Handler) continue;
    const std::optional<ReachabilityFlags> flags = watcher->ReadFlags();
    // The new flags are stored before the handler runs. A change between empty and 0 counts too,
    // and the handler gets 0 either way.
    if (std::exchange(watcher->LastFlags, flags) != flags) watcher->Handler(flags.value_or(0));
  }
}

}  // namespace desktop
