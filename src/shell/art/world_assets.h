// The shared pictures of a level, its HUD and the overlay, and all fonts and shaders.
#pragma once

#include "shell/art/picture.h"

namespace tarn {

struct WorldAssets {
  static constexpr LoadStage Early = LoadStage::Early;

  static inline SharedFont IntroFont{{"fonts/intro"}, Early};
  static inline SharedFont HudFont{{"fonts/hud"}};
  static inline SharedFont MenuFont{{"fonts/menu"}};
  static inline SharedFont ResultFont{{"fonts/result"}};

  static inline SharedEffect GlitchEffect{{"shaders/glitch"}, Early};
  static inline SharedEffect ShockwaveEffect{{"shaders/shockwave"}, Early};
  static inline SharedEffect BlurEffect{{"shaders/blur"}, Early};

  static inline SharedTexture OverlayBandTexture{{"overlay/band", 8, 192}, Early};
  static inline SharedTexture OverlayCentreTexture{{"overlay/centre", 52, 32}, Early};
  static inline SharedTexture OverlayScreenTexture{{"overlay/screen", 4, ScreenSize.Y}, Early};
  static inline SharedTexture OverlayNoiseTexture{{"overlay/noise", 740, 484}};
  static inline SharedTexture GlitchBarTexture{{"overlay/glitch_bar", 740, 17}};
  static inline SharedTexture GlitchBandTexture{{"overlay/glitch_band", 740, 24}};
  static inline SharedTexture WhitePixel{{"overlay/white", 1, 1}};

  static inline SharedTexture HudIconPlaying{{"hud/playing", 36, 46}};
  static inline SharedTexture HudIconPaused{{"hud/paused", 36, 46}};
  static inline SharedTexture HudIconDead{{"hud/dead", 36, 46}};
  static inline SharedTexture HudPausedSign{{"hud/paused_sign", 300, 72}};
  static inline SharedTexture HudDeathPicture{{"hud/death", 380, 112}};

  static inline SharedTexture TileSheet{{"world/tiles", 512, 512}};
  static inline SharedTexture LayerSheet{{"world/layer", 256, 192}};
  static inline SharedTexture ShadeSheet{{"world/shade", 512, 512}};
  static inline SharedTexture EntitySheet{{"world/entities", 512, 512}};
  static inline SharedTexture HazardSheet{{"world/hazards", 512, 512}};
  static inline SharedTexture ObjectSheet{{"world/objects", 512, 512}};

  static constexpr int CollectibleFrameCount = 9;
  static inline SharedTexture CollectibleStrip{
      {"world/collectible", CollectibleFrameCount * 48, 48}};

  static inline SharedTexture ParticleTextureA{{"particles/glow", 64, 64}};
  static inline SharedTexture ParticleTextureB{{"particles/spark", 64, 64}};
  static inline SharedTexture ParticleTextureC{{"particles/dust", 64, 64}};
  // The embers that a shot throws off where it strikes.
  static inline SharedTexture ImpactParticleTexture{{"particles/ember", 32, 32}};

  // Only where soft drops pile up to more than this alpha do they show, which makes them run
  // together like a liquid.
  static constexpr int BloodAlpha = 230;
  static inline SharedTexture BloodTexture{{"particles/blood", 64, 64}};
};

}  // namespace tarn
