// Owns the stack of screens and what they share, and runs their updates, input and draws.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "kit/game.h"
#include "kit/graphics/sprite_batch.h"
#include "kit/services/analytics.h"
#include "shell/effects/glitch_overlay.h"
#include "shell/input/input_snapshot.h"
#include "shell/screens/screen_type.h"
#include "shell/services/achievement_reporter.h"
#include "shell/text/hud_texts.h"

namespace tarn {

class ScreenDirector : public GameComponent {
 public:
  static constexpr std::string_view TrackingId = "tarn";

  // Absent before Initialize, and for good if it could not be made. See shell/services/usage.h.
  static inline std::unique_ptr<AnalyticsTracker> Tracker;

  ScreenDirector(Game& game, std::vector<ScreenType> screenTypes);
  ~ScreenDirector() override;

  InputSnapshot Input;
  GlitchOverlay Overlay;
  HudTexts TextBuilders;

  Game& GetGame() const { return game_; }
  const Platform& GetPlatform() const { return game_.GetPlatform(); }
  ContentManager& Content() const { return game_.Content(); }
  GraphicsDevice& Graphics() const { return GetPlatform().Graphics; }

  // These two exist from LoadContent on. The batch is closed between two screens' draws.
  SpriteBatch& GetSpriteBatch() { return *spriteBatch_; }
  RenderTarget& SceneTarget() { return *sceneTarget_; }

  // A new target of the size of the virtual screen.
  std::unique_ptr<RenderTarget> CreateScreenTarget() const;

  void Initialize() override;
  void LoadContent() override;
  void UnloadContent() override;
  void Update(const GameTime& time) override;
  void Draw(const GameTime& time) override;

  // The screen goes on top, and is first updated in the next frame.
  void AddScreen(std::unique_ptr<ScreenBase> screen, std::optional<PlayerIndex> owner = {});

  // Unloads the screen at once, but keeps it alive to the end of the update, so that it may carry
  // on with whatever it was doing. A screen that is not on the stack is left alone.
  void RemoveScreen(ScreenBase& screen);

  // Bottom first.
  std::vector<ScreenBase*> GetScreens() const;

  void FadeToBlack(float alpha);

  // Neither throws. A failed restore deletes the stored state and returns false.
  void SaveScreenState();
  bool RestoreScreenState();

 private:
  void CreateTracker();
  void UpdateScreens(const GameTime& time);
  void PublishTouchTargets();
  void EnableGestures(GestureType gestures);

  Game& game_;
  std::vector<ScreenType> screenTypes_;
  AchievementReporter achievements_;
  std::optional<SpriteBatch> spriteBatch_;
  std::unique_ptr<RenderTarget> sceneTarget_;
  Rectangle displayBounds_;
  bool isInitialized_ = false;

  std::vector<std::unique_ptr<ScreenBase>> screens_;
  std::vector<std::unique_ptr<ScreenBase>> removedScreens_;
  std::vector<ScreenBase*> screensToUpdate_;
};

}  // namespace tarn
