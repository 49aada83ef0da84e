#include "bench.h"

namespace tarn::bench {

ShutteredDevice& SharedDevice() {
  static ShutteredDevice device;
  return device;
}

Replay& SharedGame() {
  static Replay game(&SharedDevice());
  return game;
}

std::vector<RouteKeys> KeysOfRoute(int levelIndex) {
  const std::string name = (levelIndex < 10 ? "/0" : "/") + std::to_string(levelIndex) + ".txt";
  std::vector<RouteKeys> keys;
  for (const RouteStep& step : ReadRoute(TARN_ROUTE_DIR + name)) {
    keys.insert(keys.end(), step.Updates, step.Keys);
  }
  return keys;
}

}  // namespace tarn::bench
