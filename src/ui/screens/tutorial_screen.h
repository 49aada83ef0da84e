// Three pages that teach the controls, each beside a live demonstration.
#pragma once

#include "shell/screens/screen_base.h"

namespace tarn {

class TutorialScreen : public ScreenBase {
 public:
  // Pages count from 1. Unless it is opened from help, a first visit ends by starting world 1.
  TutorialScreen(int startPage, bool fromHelp);
};

}  // namespace tarn
