// Asks the system whether a network address could be reached, without sending anything.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace kit {

using ReachabilityFlags = std::uint32_t;

namespace reachability {
inline constexpr ReachabilityFlags Reachable = 0x2;
inline constexpr ReachabilityFlags ConnectionRequired = 0x4;
inline constexpr ReachabilityFlags IsDirect = 0x20000;  // without a gateway
inline constexpr ReachabilityFlags IsWWAN = 0x40000;    // over a mobile network
}  // namespace reachability

class ReachabilityProbe {
 public:
  virtual ~ReachabilityProbe() = default;

  // Nothing if the system cannot tell.
  virtual std::optional<ReachabilityFlags> ReadFlags() = 0;

  // From now on the handler hears of changes, on the main thread.
  virtual void Watch(std::function<void(ReachabilityFlags)> handler) = 0;
};

class Reachability {
 public:
  virtual ~Reachability() = default;

  // A dotted IPv4 address; 0.0.0.0 is the default route.
  virtual std::unique_ptr<ReachabilityProbe> ProbeAddress(std::string_view address) = 0;
  virtual std::unique_ptr<ReachabilityProbe> ProbeHost(std::string_view hostName) = 0;
};

}  // namespace kit
