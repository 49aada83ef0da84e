// The bar along the bottom of the view, the paused sign, and the panel that slides in after a
// death.
#pragma once

#include "shell/prelude.h"
#include "shell/text/hud_texts.h"

namespace tarn {

class Hud {
 public:
  static constexpr int BarTop = 685;  // px from the top of the view

  Hud(HudTexts& texts, int levelIndex);

  float SlideOffset() const { return slideOffset_; }  // px of the death panel that show

  void ShowDeathCount(int count);
  void Update(TimeSpan deathTime);

  // Begins and ends the batch.
  void Draw(SpriteBatch& batch, bool isPlayerAlive, std::string_view timeText) const;

 private:
  void DrawState(SpriteBatch& batch, bool isPlayerAlive) const;
  void DrawMessage(SpriteBatch& batch) const;
  void DrawDeathPanel(SpriteBatch& batch) const;

  HudTexts& texts_;
  const TextBuilder* message_;  // null in a level without one
  float messageWidth_ = 0;
  float deathCountWidth_ = 0;
  float slideOffset_ = 0;
};

}  // namespace tarn
