// The shared pictures of the menus and the pause panel.
#pragma once

#include "shell/art/picture.h"

namespace tarn {

struct MenuAssets {
  static inline SharedTexture ScreenBackground{{"menu/background", 1280, 768}, LoadStage::Early};
};

}  // namespace tarn
