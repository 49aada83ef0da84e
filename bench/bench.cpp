/*
 * Holds function-local statics, built at first use; the device outlives the game.
 */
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

}  // namespace tarn::bench
