// The pictures of the screen that ends a world.
#pragma once

#include "shell/art/picture.h"

namespace tarn {

struct ResultAssets {
  // "World clear". The screen tilts it a little and centres it on (640, 93).
  static inline SharedTexture ResultBannerTexture{{"result/banner", 520, 88}};

  // The dark panel, at (380, 156). It shows three empty star sockets of 88 px, centred on x 150,
  // 260 and 370 at y 225 of the picture. White text is centred on it: the time at y 346 to 372 and
  // a line of praise at y 410 to 434. Its top 56 px are free for a handle or rivets.
  static inline SharedTexture ResultPanelTexture{{"result/panel", 520, 456}};

  // At (400, 216): the world's name over its scenery. The last 4 px of the width stay clear,
  // which leaves the picture itself centred.
  static inline SharedTexture ResultWorldTextures[] = {
      SharedTexture{{"result/world_1", 484, 106}},
      SharedTexture{{"result/world_2", 484, 106}},
      SharedTexture{{"result/world_3", 484, 106}},
      SharedTexture{{"result/world_4", 484, 106}},
  };

  // "Your time": centred, from y 474 down, just above the time.
  static inline SharedTexture ResultTimeCaptionTexture{{"result/time_caption", 200, 26}};
  // A "New best" stamp, centred on (825, 516). It lands from five times its size.
  static inline SharedTexture NewRecordTexture{{"result/new_record", 132, 88}};

  // Until the game is rated: "Rate", at x 100 of the bottom row, under a speech bubble at
  // (100, 510) that asks "Enjoying Tarn?" and points down at x 80 of its picture.
  static inline SharedTexture RateButtonTexture{{"result/rate", 160, 72}};
  static inline SharedTexture RateButtonPressedTexture{{"result/rate_pressed", 160, 72}};
  static inline SharedTexture RateCaptionTexture{{"result/rate_caption", 200, 106}};

  // Afterwards: a counter at (110, 592), headed "Retries" in its top 38 px. The number is written
  // in red, centred in a pale window at (40, 40, 132, 52) of the picture; an icon fits to its left.
  static inline SharedTexture RetryLabelTexture{{"result/retries", 186, 104}};
};

}  // namespace tarn
