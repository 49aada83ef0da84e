// The shared pictures of the runner, alive and in pieces.
#pragma once

#include "shell/art/picture.h"

namespace tarn {

struct RunnerAssets {
  static inline SharedTexture PlayerSheet{{"runner/sheet", 2000, 1000}};
  static inline SharedTexture EntranceSheet{{"runner/entrance", 9 * 220, 4 * 160}};
  static inline SharedTexture CelebrateSheet{{"runner/celebrate", 10 * 120, 2 * 160}};
  static inline SharedTexture BlankFrame{{"runner/blank", 100, 100}};
  static inline SharedTexture RagdollSheet{{"runner/ragdoll", 80, 80}};  // see ragdoll_art.h
};

}  // namespace tarn
