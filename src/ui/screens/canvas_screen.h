// What every menu screen has in common: it paints a canvas of its own, and fades in from black.
#pragma once

#include <optional>

#include "shell/screens/screen_base.h"
#include "ui/screens/screen_canvas.h"

namespace tarn {

template <typename Base = ScreenBase>
class CanvasScreen : public Base {
 public:
  void LoadContent() override {
    Base::LoadContent();
    this->Director->Overlay.JitterTimer = glitchDelay_;
    canvas_.emplace(*this->Director);
  }

  void UnloadContent() override {
    canvas_.reset();
    Base::UnloadContent();
  }

  void Update(const GameTime& time, bool otherScreenHasFocus, bool coveredByOtherScreen) override {
    Base::Update(time, otherScreenHasFocus, coveredByOtherScreen);
    const float light = this->Opacity();
    if (canvas_) canvas_->FadeColor = Color::FromFloats(light, light, light);
  }

  void Draw(const GameTime& time) override {
    canvas_->Begin();
    Paint(*canvas_, time);
    Present(*canvas_);
  }

 protected:
  // The delay runs from when the screen is added to the end of the next glitch burst.
  explicit CanvasScreen(TimeSpan glitchDelay) : glitchDelay_(glitchDelay) {
    this->FadeInTime = 500ms;
  }

  // Draws all that lies over the background.
  virtual void Paint(ScreenCanvas& canvas, const GameTime& time) = 0;
  virtual void Present(ScreenCanvas& canvas) { canvas.Present(); }

  // Buttons take no touches before this.
  bool IsFullyShown() const { return this->Phase == ScreenPhase::Active; }

  bool WasBackPressed(const InputSnapshot& input) const {
    return input.WasButtonPressed(Buttons::Back, this->OwnerPlayer);
  }

 private:
  TimeSpan glitchDelay_;
  std::optional<ScreenCanvas> canvas_;
};

}  // namespace tarn
