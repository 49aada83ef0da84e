// The pictures of the tutorial: a lesson on the left, and on the right a room in which the runner
// shows it.
#pragma once

#include "shell/art/picture.h"

namespace tarn {

struct TutorialAssets {
  // "How to play". The screen tilts it a little and centres it on (640, 93).
  static inline SharedTexture TutorialBannerTexture{{"tutorial/banner", 520, 88}};

  // A small room, at (629, 144), drawn under the runner. Its floor is the top edge of the
  // rectangle (16, 375, 500, 64) of the picture, and its right wall the left edge of
  // (490, 16, 64, 425). A jump takes the runner's head up to y 40.
  static inline SharedTexture TutorialSceneTexture{{"tutorial/scene", 570, 457}};

  // The panel behind each lesson's controller, at (138, 258), (140, 257) and (116, 258). The widths
  // centre them on x 362. The controller covers about y 16 to 220 of the middle 340 px, so any
  // words go below that, and on page 2 leave room for the finger (x 200 to 285).
  static inline SharedTexture TutorialPage1PictureTexture{{"tutorial/page1", 448, 343}};  // run
  static inline SharedTexture TutorialPage2PictureTexture{{"tutorial/page2", 444, 344}};  // jump
  static inline SharedTexture TutorialPage3PictureTexture{{"tutorial/page3", 492, 343}};  // collect

  // One line each that names the keys, centred between the two buttons from y 647 down.
  static inline SharedTexture TutorialPage1CaptionTexture{{"tutorial/caption1", 720, 36}};
  static inline SharedTexture TutorialPage2CaptionTexture{{"tutorial/caption2", 720, 36}};
  static inline SharedTexture TutorialPage3CaptionTexture{{"tutorial/caption3", 720, 36}};

  // The controller, a handset with keys on its screen. Its point (170, 126) lies on (362, 400) of
  // the screen. The first shows left and right, and leans up to 0.15 radians about that point
  // toward the side that the runner runs to. The second shows the jump key, which the fingertip
  // presses at its point (190, 154).
  static inline SharedTexture TutorialTiltDeviceTexture{{"tutorial/steering", 340, 204}};
  static inline SharedTexture TutorialTouchDeviceTexture{{"tutorial/jump_key", 340, 204}};

  // A hand pointing up, with its fingertip at (45, 15). Its centre rises from (382, 528) by 45 px,
  // and there the pressed picture, with a ring around the fingertip, takes its place.
  static inline SharedTexture TutorialFingerTexture{{"tutorial/finger", 90, 140}};
  static inline SharedTexture TutorialFingerPressedTexture{{"tutorial/finger_pressed", 90, 140}};
};

}  // namespace tarn
