/*
 * Draws the HUD in view px from texts kept in a HudTexts that the caller owns. ShowDeathCount
 * writes the counter into those texts and measures it; Update then moves slideOffset_ once the
 * death is old enough, and Draw shows the death panel while that offset is above 0. Draw changes
 * nothing in the Hud, so the pace of the slide depends on Update alone.
 */
#include "level/hud.h"

#include <algorithm>

#include "kit/graphics/sprite_batch.h"
#include "shell/asset_loader.h"
#include "shell/data/game_data.h"
#include "shell/text/time_text.h"
#include "shell/worlds.h"

namespace tarn {
namespace {

constexpr std::string_view DeathCountPrefix = "[";
constexpr std::string_view DeathCountSuffix = "]";
constexpr int DeathCountDigits = 4;

constexpr int FirstLevelWithoutMessage = 70;

constexpr TimeSpan SlideDelay = 600ms;
constexpr float SlideStep = 38;  // px per update
constexpr float DeathPanelWidth = 380;

// Icon refers to the AssetLoader's own handle, so a look shows whatever that handle holds when it
// is drawn.
struct StateLook {
  int PanelWidth;
  const SharedTexture& Icon;
  int Label;
};

constexpr StateLook DeadLook{145, AssetLoader::HudIconDead, HudTexts::Dead};
constexpr StateLook PausedLook{166, AssetLoader::HudIconPaused, HudTexts::Paused};
constexpr StateLook PlayingLook{145, AssetLoader::HudIconPlaying, HudTexts::Playing};

// The messages repeat from world to world, as the index wraps at LevelsPerWorld. A negative index
// counts as level 0; from 70 on there is no message.
const TextBuilder* MessageOf(const HudTexts& texts, int levelIndex) {
  if (levelIndex >= FirstLevelWithoutMessage) return nullptr;
  return &texts[HudTexts::FirstMessage + std::max(levelIndex, 0) % LevelsPerWorld];
}

float WidthOf(std::string_view text) { return AssetLoader::HudFont.Get().MeasureString(text).x; }

void DrawPanel(SpriteBatch& batch, int left, int width) {
  batch.DrawStretched(AssetLoader::WhitePixel, {left, Hud::BarTop, width, 35},
                      {.Tint = Color::Black});
}

void DrawLabel(SpriteBatch& batch, std::string_view text, float left) {
  batch.DrawString(AssetLoader::HudFont, text, {left, 690});
}

void DrawPausedSign(SpriteBatch& batch) {
  constexpr Vector2 Place{114, 137};
  for (const Vector2 outline : {Vector2(-1, 0), Vector2(1, 0), Vector2(0, 1), Vector2(0, -1)}) {
    batch.Draw(AssetLoader::HudPausedSign, Place + outline, {.Tint = Color::Black * 0.75f});
  }
  batch.Draw(AssetLoader::HudPausedSign, Place);
}

}  // namespace

Hud::Hud(HudTexts& texts, int levelIndex) : texts_(texts), message_(MessageOf(texts, levelIndex)) {
  if (message_ != nullptr) messageWidth_ = WidthOf(*message_);
}

void Hud::ShowDeathCount(int count) {
  TextBuilder& text = texts_[HudTexts::DeathCounter];
  text.SetLength(0);
  text.Append(DeathCountPrefix);
  AppendPadded(text, count, DeathCountDigits);
  text.Append(DeathCountSuffix);
  deathCountWidth_ = WidthOf(text);
}

void Hud::Update(TimeSpan deathTime) {
  // After the delay the panel takes ten updates to come in: 38, 76 and so on to 380, where min
  // holds it.
  if (deathTime > SlideDelay) slideOffset_ = std::min(slideOffset_ + SlideStep, DeathPanelWidth);
}

void Hud::Draw(SpriteBatch& batch, bool isPlayerAlive, std::string_view timeText) const {
  batch.Begin();
  DrawState(batch, isPlayerAlive);
  DrawPanel(batch, 985, 182);
  DrawLabel(batch, timeText, 990);
  if (message_ != nullptr) DrawMessage(batch);
  if (slideOffset_ > 0) DrawDeathPanel(batch);
  batch.End();
}

void Hud::DrawState(SpriteBatch& batch, bool isPlayerAlive) const {
  // Death goes before pause, so a dead player never gets the paused sign. The look must stay a
  // reference, because its address is compared below.
  const StateLook& look = !isPlayerAlive        ? DeadLook
                          : GameData::IsPlaying ? PlayingLook
                                                : PausedLook;
  DrawPanel(batch, 110, look.PanelWidth);
  batch.Draw(look.Icon, {110, 679});
  DrawLabel(batch, texts_[look.Label], 144);
  if (&look == &PausedLook) DrawPausedSign(batch);
}

void Hud::DrawMessage(SpriteBatch& batch) const {
  // A text 100 px wide gets a panel from 585 to 690 and itself starts at 590.
  const int width = Truncate(messageWidth_);
  DrawPanel(batch, 635 - width / 2, width + 5);
  DrawLabel(batch, *message_, 640 - messageWidth_ / 2);
}

void Hud::DrawDeathPanel(SpriteBatch& batch) const {
  batch.Draw(AssetLoader::HudDeathPicture, {slideOffset_ - DeathPanelWidth, 320});
  // The text is placed by its right edge, which stays 13 px inside the panel's at any count.
  batch.DrawString(AssetLoader::HudFont, texts_[HudTexts::DeathCounter],
                   {slideOffset_ - (deathCountWidth_ + 13), 340});
}

}  // namespace tarn
