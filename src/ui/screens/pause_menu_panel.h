// The panel over the paused level: resume, the switches, sensitivity, calibration and quitting.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "kit/input/input_device.h"
#include "shell/input/tilt_sensor.h"
#include "shell/input/touch_input.h"
#include "shell/prelude.h"

namespace tarn {

class PauseMenuPanel {
 public:
  static constexpr Point Position{815, 180};

  enum class Page { Main, Quit, Sensitivity, Calibration, Calibrating };

  // What a button asks of the play screen; everything else the panel does itself.
  enum class Request { None, Resume, Quit };

  PauseMenuPanel();

  // Play has been paused: the panel is wiped in after a moment.
  void Open();
  void ShowMainPage() { page_ = Page::Main; }

  // For every frame, paused or not.
  void Update(const GameTime& time, const TiltReading& tilt);
  Request HandleTouches(const TouchCollection& touches);

  // Begins and ends the batch.
  void Draw(const GameTime& time, SpriteBatch& batch);

  // The buttons of the open page, once they can be pressed.
  TouchTargets GetTouchTargets() const;

  Page CurrentPage() const { return page_; }
  bool IsCalibrating() const { return page_ == Page::Calibrating; }
  int RevealWidth() const { return revealWidth_; }
  int SensitivityDraft() const { return sensitivityDraft_; }

 private:
  enum class Action {
    Resume,
    ToggleMusic,
    ToggleSound,
    OpenSensitivity,
    OpenCalibration,
    OpenQuit,
    ConfirmQuit,
    CancelQuit,
    KeepSensitivity,
    CancelSensitivity,
    Decrease,
    Increase,
    StartCalibration,
    ResetCalibration,
    CancelCalibration,
  };
  struct Button;

  static constexpr TimeSpan OpeningDelay = 500ms;

  static std::span<const Button> ButtonsOf(Page page);

  bool TakesTouches() const;
  void Calibrate(const GameTime& time, const TiltReading& tilt);
  void Reveal(const GameTime& time);
  Request Perform(Action action);
  void TurnTo(Page page, std::optional<std::string_view> viewName);
  void ChangeDraft(int step);

  void DrawPage(SpriteBatch& batch) const;
  void DrawCalibrating(const GameTime& time, SpriteBatch& batch);
  void DrawLayer(SpriteBatch& batch, const Texture2D& layer, Point at,
                 Color tint = Color::White) const;

  Page page_ = Page::Main;
  TimeSpan revealDelay_ = OpeningDelay;
  int revealWidth_ = 0;  // px uncovered, from the right edge
  std::optional<Action> pressed_;
  TouchInput::LiftDetector lift_;
  int sensitivityDraft_;
  TimeSpan calibrationTime_{};
  float spinnerAngle_ = 0;
};

}  // namespace tarn
