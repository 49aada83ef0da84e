// The pictures of the gallery: five exhibits of the station's machines around an emblem.
#pragma once

#include "shell/art/picture.h"

namespace tarn {

struct GalleryAssets {
  // "Gallery". The screen tilts it a little and centres it on (640, 122).
  static inline SharedTexture GalleryTitleTexture{{"gallery/title", 520, 88}};
  // "About Cairo", which the pictures are drawn with, at x 970 of the bottom row.
  static inline SharedTexture GalleryLinkButtonTexture{{"gallery/link", 210, 72}};
  static inline SharedTexture GalleryLinkButtonPressedTexture{{"gallery/link_pressed", 210, 72}};

  // An exhibit is a row of machines, and its heading lies just above it. The widths centre the left
  // ones on x 370, the right ones on x 910 and the bottom one on x 640.
  static inline SharedTexture GalleryPictureTextures[] = {
      SharedTexture{{"gallery/emblem", 124, 170}},           // (578, 296)
      SharedTexture{{"gallery/blades", 240, 92}},            // (250, 296)
      SharedTexture{{"gallery/guns", 242, 89}},              // (789, 299)
      SharedTexture{{"gallery/traps", 294, 92}},             // (223, 482)
      SharedTexture{{"gallery/hunters", 294, 92}},           // (763, 482)
      SharedTexture{{"gallery/carriers", 372, 92}},          // (454, 630)
      SharedTexture{{"gallery/blades_heading", 258, 42}},    // (241, 246)
      SharedTexture{{"gallery/guns_heading", 306, 40}},      // (757, 247)
      SharedTexture{{"gallery/carriers_heading", 276, 42}},  // (502, 582)
      SharedTexture{{"gallery/traps_heading", 196, 42}},     // (272, 432)
      SharedTexture{{"gallery/hunters_heading", 224, 42}},   // (798, 432)
      // An upright divider, above the emblem at (631, 211) and below it at (631, 472).
      SharedTexture{{"gallery/divider_upright", 18, 79}},
      // A level divider, left of the emblem at (340, 366) and mirrored at (722, 366).
      SharedTexture{{"gallery/divider_level", 218, 52}},
  };
  // The rows at the top of the level divider that stay clear: the exhibits above reach into them.
  static constexpr int LevelDividerHeadroom = 22;
};

}  // namespace tarn
