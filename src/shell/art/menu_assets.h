// The shared pictures of the menus: those that several screens draw, and each screen's own.
//
// Places are pixels of the 1280 x 768 screen, and a picture hangs from its top left unless its
// comment says otherwise.
#pragma once

#include "shell/art/gallery_assets.h"
#include "shell/art/main_menu_assets.h"
#include "shell/art/pause_assets.h"
#include "shell/art/picture.h"
#include "shell/art/result_assets.h"
#include "shell/art/tutorial_assets.h"
#include "shell/art/world_table_assets.h"

namespace tarn {

// For the window and the desktop entry.
inline constexpr Picture ApplicationIcon{"icon", 256, 256};

struct MenuAssets : MainMenuAssets,
                    PauseAssets,
                    WorldTableAssets,
                    ResultAssets,
                    GalleryAssets,
                    TutorialAssets {
  // The lake in section, behind every menu. Black text lies on its sky, centred, at y 160 to 190.
  static inline SharedTexture ScreenBackground{{"menu/background", ScreenSize.X, ScreenSize.Y},
                                               LoadStage::Early};

  // The dial in the middle of the splash, loading and intro screens; it and all that lies on it
  // are centred on (640, 384). The lower part is the bezel and the face. The upper part is a ring
  // of marks around the middle 240 px, and goes when the countdown starts.
  static inline SharedTexture BackdropLowerTexture{{"menu/dial", 340, 340}, LoadStage::Early};
  static inline SharedTexture BackdropUpperTexture{{"menu/dial_ring", 300, 300}, LoadStage::Early};
  // The splash screen: the game's emblem on the dial, and its name centred from y 124 down. They
  // are the splash's own, and go with it.
  static constexpr Picture SplashFirstPicture{"menu/splash_emblem", 220, 220};
  static constexpr Picture SplashSecondPicture{"menu/splash_name", 420, 80};
  // A sign for waiting. It stands still.
  static inline SharedTexture LoadingTexture{{"menu/loading", 160, 160}, LoadStage::Early};
  // Asks "Ready?" and says that a click or Enter starts.
  static inline SharedTexture IntroPromptTexture{{"menu/intro_prompt", 220, 160}};
  static inline SharedTexture CountdownThreeTexture{{"menu/countdown_3", 280, 280}};
  static inline SharedTexture CountdownTwoTexture{{"menu/countdown_2", 280, 280}};
  static inline SharedTexture CountdownOneTexture{{"menu/countdown_1", 280, 280}};

  // The buttons of the bottom row, from y 625 down. Each fills its touch area. The screen draws a
  // pressed picture 4 px further right and down, so paint it lit and without a shadow.
  // "Back", at x 100.
  static inline SharedTexture BackButtonTexture{{"menu/back", 160, 72}};
  static inline SharedTexture BackButtonPressedTexture{{"menu/back_pressed", 160, 72}};
  // "Best times", centred.
  static inline SharedTexture LeaderboardButtonTexture{{"menu/leaderboard", 260, 72}};
  static inline SharedTexture LeaderboardButtonPressedTexture{
      {"menu/leaderboard_pressed", 260, 72}};
  // "Next", "Start" and "Done", each at x 1020.
  static inline SharedTexture ContinueButtonTexture{{"menu/continue", 160, 72}};
  static inline SharedTexture ContinueButtonPressedTexture{{"menu/continue_pressed", 160, 72}};
  static inline SharedTexture ProceedButtonTexture{{"menu/proceed", 160, 72}};
  static inline SharedTexture ProceedButtonPressedTexture{{"menu/proceed_pressed", 160, 72}};
  static inline SharedTexture DoneButtonTexture{{"menu/done", 160, 72}};
  static inline SharedTexture DoneButtonPressedTexture{{"menu/done_pressed", 160, 72}};

  // An earned star. It covers an empty one on a card, and lands from five times its size on the
  // result panel.
  static inline SharedTexture FullStarTexture{{"menu/star_full", 86, 86}};
};

}  // namespace tarn
