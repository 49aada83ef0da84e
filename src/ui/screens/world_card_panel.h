// One page of the world table: a world's picture, a small scene, its stars and its best time.
#pragma once

#include "kit/particles/particle_effect.h"
#include "shell/art/picture.h"
#include "ui/controls/layout_panel.h"

namespace tarn {

struct WorldEntry {
  int WorldNumber = 0;  // from 1
  const SharedTexture* Picture = nullptr;
  TimeSpan BestTime{};
  Rectangle Bounds;  // where the card can be tapped while it is the current page
};

// The card is finished once it is built, and its children do the rest.
class WorldCardPanel : public LayoutPanel {
 public:
  // Sets the entry's bounds. The fourth card shows the sparkles, which it borrows.
  WorldCardPanel(WorldEntry& entry, const ParticleEffect& sparkles);

 private:
  template <typename... Arguments>
  void AddPicture(const Arguments&... arguments);
  void AddCentred(const SharedTexture& texture, int top);
  void AddStars(const SharedTexture& texture, Vector2 first, int count);
  void AddCaption(const WorldEntry& entry);

  void AddScene(int worldNumber, const ParticleEffect& sparkles);
  void AddCollectibleScene();
  void AddSpinnerScene();
  void AddPendulumScene();
  void AddEmitterScene(const ParticleEffect& sparkles);
};

}  // namespace tarn
