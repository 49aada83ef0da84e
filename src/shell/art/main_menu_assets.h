// The pictures of the main menu: a hub with the play button, and three round buttons below it.
#pragma once

#include "shell/art/picture.h"

namespace tarn {

struct MainMenuAssets {
  // The game's logo standing on the lake, and the runner leaping for it: centred across.
  static constexpr int TitleTop = 90;  // px down the screen
  static inline SharedTexture MenuTitleTexture{{"main_menu/title", 960, 200}};

  // At (240, 280): a round hub as high as the picture, on a dark bar that runs the whole width at
  // y 76 to 144 of it. The rest stays clear, for the round buttons reach into its lower part. The
  // version is written in white on the bar, in (627, 110, 150, 22) of the picture.
  static inline SharedTexture MenuPlayBaseTexture{{"main_menu/play_base", 800, 220}};
  // On the hub, centred on (640, 390), bottom first: a wheel that turns for ever, the play triangle
  // (6 px further right; it shrinks while pressed), and a still, see-through glass.
  static inline SharedTexture MenuPlayRingTexture{{"main_menu/play_ring", 196, 196}};
  static inline SharedTexture MenuPlayIconTexture{{"main_menu/play_icon", 68, 76}};
  static inline SharedTexture MenuPlayOverlayTexture{{"main_menu/play_glass", 196, 196}};

  // Round buttons with an icon, centred on (472, 532), (640, 597) and (808, 532). They shrink to
  // nine tenths while pressed, inside the round socket that lies behind each.
  static inline SharedTexture MenuButtonBackTexture{{"main_menu/socket", 140, 140}};
  static inline SharedTexture MenuRateButtonTexture{{"main_menu/rate", 116, 116}};
  static inline SharedTexture MenuGameCenterButtonTexture{{"main_menu/achievements", 116, 116}};
  static inline SharedTexture MenuGalleryButtonTexture{{"main_menu/gallery", 116, 116}};
  // "Rate", "Achievements" and "Gallery", centred, 10 px under their sockets.
  static inline SharedTexture MenuRateLabelTexture{{"main_menu/rate_label", 160, 30}};
  static inline SharedTexture MenuGameCenterLabelTexture{{"main_menu/achievements_label", 200, 30}};
  static inline SharedTexture MenuGalleryLabelTexture{{"main_menu/gallery_label", 160, 30}};

  // The switches, at (960, 600) and (1060, 600). Pressed pictures lie 2 px further right and down.
  static inline SharedTexture MenuMusicOnTexture{{"main_menu/music_on", 92, 92}};
  static inline SharedTexture MenuMusicOnPressedTexture{{"main_menu/music_on_pressed", 92, 92}};
  static inline SharedTexture MenuMusicOffTexture{{"main_menu/music_off", 92, 92}};
  static inline SharedTexture MenuMusicOffPressedTexture{{"main_menu/music_off_pressed", 92, 92}};
  static inline SharedTexture MenuSoundOnTexture{{"main_menu/sound_on", 92, 92}};
  static inline SharedTexture MenuSoundOnPressedTexture{{"main_menu/sound_on_pressed", 92, 92}};
  static inline SharedTexture MenuSoundOffTexture{{"main_menu/sound_off", 92, 92}};
  static inline SharedTexture MenuSoundOffPressedTexture{{"main_menu/sound_off_pressed", 92, 92}};

  // "Made with", at (147, 590), over the links "SDL" at (150, 620) and "Box2D" at (230, 620).
  static inline SharedTexture MenuLinksLabelTexture{{"main_menu/links_label", 158, 26}};
  static inline SharedTexture MenuLinkOneTexture{{"main_menu/link_one", 72, 72}};
  static inline SharedTexture MenuLinkOnePressedTexture{{"main_menu/link_one_pressed", 72, 72}};
  static inline SharedTexture MenuLinkTwoTexture{{"main_menu/link_two", 72, 72}};
  static inline SharedTexture MenuLinkTwoPressedTexture{{"main_menu/link_two_pressed", 72, 72}};
};

}  // namespace tarn
