// The pictures of the pause panel, and where its parts lie.
//
// All but the last two are layers: as wide as the panel, with one element at its place across and
// nothing elsewhere. A button is drawn dimmed to 70% until it is pressed, so paint it bright.
#pragma once

#include "shell/art/picture.h"

namespace tarn {

// In pixels from the panel's top left.
namespace PauseLayout {

inline constexpr int Width = 310;
inline constexpr int Height = 405;
inline constexpr int PageTop = 18;
inline constexpr int PageHeight = 236;

// The faces of the buttons. Each layer is as high as its face, and starts at the face's top.
inline constexpr int RowHeight = 58;
inline constexpr Rectangle FirstRow{25, 57, 255, RowHeight};
inline constexpr Rectangle MusicSwitch{25, 124, 125, RowHeight};
inline constexpr Rectangle SoundSwitch{155, 124, 125, RowHeight};
inline constexpr Rectangle ThirdRow{25, 191, 255, RowHeight};
inline constexpr Rectangle FourthRow{25, 258, 255, RowHeight};
inline constexpr Rectangle FifthRow{25, 325, 255, RowHeight};
inline constexpr Rectangle DecreaseArrow{35, 158, 75, 52};
inline constexpr Rectangle IncreaseArrow{200, 158, 75, 52};

inline constexpr Rectangle SensitivityValue{110, 156, 90, 56};
inline constexpr int Level1Shift = -2;  // the layer for sensitivity 1 is drawn this far across

inline constexpr int CalibratingTop = 160;
inline constexpr int SpinnerCentreY = 224;

constexpr Picture Layer(std::string_view name, int height = RowHeight) {
  return {name, Width, height};
}

}  // namespace PauseLayout

struct PauseAssets {
  // The plate under every page; dark enough for light text over the washed-out paused picture.
  static inline SharedTexture PausePanelTexture{
      PauseLayout::Layer("pause/panel", PauseLayout::Height)};

  // The main page has room for its heading only, "Options", above the first row.
  static inline SharedTexture PauseMainPageTexture{
      PauseLayout::Layer("pause/main_page", PauseLayout::PageHeight)};
  // "Resume", in the first row.
  static inline SharedTexture PauseResumeButtonTexture{PauseLayout::Layer("pause/resume")};
  // "Music" and "Sound", each showing whether it is on.
  static inline SharedTexture PauseMusicOnTexture{PauseLayout::Layer("pause/music_on")};
  static inline SharedTexture PauseMusicOffTexture{PauseLayout::Layer("pause/music_off")};
  static inline SharedTexture PauseSoundOnTexture{PauseLayout::Layer("pause/sound_on")};
  static inline SharedTexture PauseSoundOffTexture{PauseLayout::Layer("pause/sound_off")};
  // "Sensitivity", "Calibrate" and "Quit", in the third to fifth rows.
  static inline SharedTexture PauseSensitivityButtonTexture{
      PauseLayout::Layer("pause/sensitivity")};
  static inline SharedTexture PauseCalibrationButtonTexture{
      PauseLayout::Layer("pause/calibration")};
  static inline SharedTexture PauseQuitButtonTexture{PauseLayout::Layer("pause/quit")};

  // "OK" in the fourth row of the quit and sensitivity pages; "Back" in the fifth of all three.
  static inline SharedTexture PauseConfirmButtonTexture{PauseLayout::Layer("pause/confirm")};
  static inline SharedTexture PauseBackButtonTexture{PauseLayout::Layer("pause/back")};

  // "Quit", and a warning that the world will start again from its first sector.
  static inline SharedTexture PauseQuitPageTexture{
      PauseLayout::Layer("pause/quit_page", PauseLayout::PageHeight)};

  // "Sensitivity", and above the arrows a line on what it does: how sharply the runner answers.
  static inline SharedTexture PauseSensitivityPageTexture{
      PauseLayout::Layer("pause/sensitivity_page", PauseLayout::PageHeight)};
  // Minus and plus.
  static inline SharedTexture PauseSensitivityDownTexture{
      PauseLayout::Layer("pause/decrease", PauseLayout::DecreaseArrow.Height)};
  static inline SharedTexture PauseSensitivityUpTexture{
      PauseLayout::Layer("pause/increase", PauseLayout::IncreaseArrow.Height)};
  // The value, between the arrows. The first is painted against Level1Shift, to stand like the
  // rest.
  static inline SharedTexture PauseSensitivityLevel1Texture{
      PauseLayout::Layer("pause/level_1", PauseLayout::SensitivityValue.Height)};
  static inline SharedTexture PauseSensitivityLevel2Texture{
      PauseLayout::Layer("pause/level_2", PauseLayout::SensitivityValue.Height)};
  static inline SharedTexture PauseSensitivityLevel3Texture{
      PauseLayout::Layer("pause/level_3", PauseLayout::SensitivityValue.Height)};
  static inline SharedTexture PauseSensitivityLevel4Texture{
      PauseLayout::Layer("pause/level_4", PauseLayout::SensitivityValue.Height)};
  static inline SharedTexture PauseSensitivityLevel5Texture{
      PauseLayout::Layer("pause/level_5", PauseLayout::SensitivityValue.Height)};

  // "Calibrate", and above the third row what to do: let the stick rest, and that becomes level.
  static inline SharedTexture PauseCalibrationPageTexture{
      PauseLayout::Layer("pause/calibration_page", PauseLayout::PageHeight)};
  // "Reset" in the third row and "Start" in the fourth.
  static inline SharedTexture PauseCalibrationResetTexture{PauseLayout::Layer("pause/reset")};
  static inline SharedTexture PauseCalibrationStartTexture{PauseLayout::Layer("pause/start")};

  // Alone on the plate, centred: a dial around its (130, 64), and "Hold still" below that.
  static inline SharedTexture PauseCalibratingTexture{{"pause/calibrating", 260, 180}};
  // Turns about its middle, on that dial.
  static inline SharedTexture PauseCalibrationSpinnerTexture{{"pause/spinner", 104, 104}};
};

}  // namespace tarn
