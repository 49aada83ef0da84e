// The title screen: play, achievements, rating, gallery, the two switches and two links.
#pragma once

#include <string>

#include "shell/screens/menu_screen_base.h"
#include "ui/screens/canvas_screen.h"

namespace tarn {

class MainMenuScreen : public CanvasScreen<MenuScreenBase> {
 public:
  MainMenuScreen();

  void LoadContent() override;
  void Update(const GameTime& time, bool otherScreenHasFocus, bool coveredByOtherScreen) override;
  void HandleInput(const InputSnapshot& input) override;
  TouchTargets GetTouchTargets() const override { return buttons_.Targets(); }

  // There is nowhere to go back to.
  void OnCancel(PlayerIndex) override {}

 private:
  void OpenWorldTable();
  void OpenGallery();

  void Paint(ScreenCanvas& canvas, const GameTime& time) override;
  void PaintPlayButton(ScreenCanvas& canvas) const;
  void PaintCornerButtons(ScreenCanvas& canvas) const;

  TouchButton play_;
  TouchButton gameCenter_;
  TouchButton rate_;
  TouchButton gallery_;
  TouchButton music_;
  TouchButton sound_;
  TouchButton linkOne_;
  TouchButton linkTwo_;
  TouchButtonGroup buttons_{&play_,  &gameCenter_, &rate_,    &gallery_,
                            &music_, &sound_,      &linkOne_, &linkTwo_};
  std::string infoText_;
  float runningTime_ = 0;  // s
};

}  // namespace tarn
