// The pictures of the world table. Places are those of the card in the middle; its neighbours lie
// 640 px to either side, half on the screen.
#pragma once

#include "shell/art/picture.h"

namespace tarn {

struct WorldTableAssets {
  // "Choose a world". The screen tilts it a little and centres it on (640, 93).
  static inline SharedTexture WorldTableBannerTexture{{"table/banner", 520, 88}};
  // "Help", at x 1020 of the bottom row.
  static inline SharedTexture HelpButtonTexture{{"table/help", 160, 72}};
  static inline SharedTexture HelpButtonPressedTexture{{"table/help_pressed", 160, 72}};

  // The card, at (420, 152). It is dark: a white caption is centred on it at y 410 to 434 of the
  // picture. Its top 50 px are free for a handle or rivets.
  static inline SharedTexture CardBackgroundTexture{{"table/card", 440, 456}};

  // At (436, 203): the world's number and name over its hall, pale where the card's scene plays in
  // front of it. The worlds that cannot be played have a shut gate.
  static inline SharedTexture WorldPictureTextures[] = {
      SharedTexture{{"table/world_1", 408, 199}}, SharedTexture{{"table/world_2", 408, 199}},
      SharedTexture{{"table/world_3", 408, 199}}, SharedTexture{{"table/world_4", 408, 199}},
      SharedTexture{{"table/world_5", 408, 199}}, SharedTexture{{"table/world_6", 408, 199}},
      SharedTexture{{"table/world_7", 408, 199}}, SharedTexture{{"table/world_8", 408, 199}},
  };

  // At (436, 286), under the world's picture: the floor of the card's scene, from y 116 down.
  static inline SharedTexture CardInsetTexture{{"table/inset", 408, 132}};
  // A padlock on a barrier, in the middle of the window of a world that cannot be played.
  static inline SharedTexture LockedCardTexture{{"table/locked", 408, 56}};
  // The socket of a star, three in a row from y 434 down. The full star lies 1 px inside it.
  static inline SharedTexture EmptyStarTexture{{"table/star_empty", 88, 88}};

  // World 2: a saw blade that turns about its middle at (640, 349), between two like fans on posts.
  static inline SharedTexture CardSpinnerTexture{{"table/spinner", 104, 104}};
  static inline SharedTexture CardSpinnerSideTexture{{"table/spinner_side", 80, 93}};

  // World 3: a turret's mount and its barrel, both centred on (640, 342). The barrel is painted
  // pointing right from the picture's middle, and sweeps from side to side through straight down.
  static inline SharedTexture CardPendulumBackTexture{{"table/pendulum_back", 84, 84}};
  static inline SharedTexture CardPendulumTexture{{"table/pendulum", 112, 40}};

  // World 4: two frames of a flickering upright laser, which stands on y 404 at either side of the
  // runner. Its beam runs from y 24 to y 89 of a frame, between two nozzles; sparks fly from both.
  static inline SharedTexture CardEmitterTexture{{"table/emitter", 2 * 48, 112}};
};

}  // namespace tarn
