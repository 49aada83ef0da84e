// Where each frame of the runner's clips lies on its sheet. The runner is painted facing right.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string_view>

#include "kit/core/fixed_list.h"
#include "shell/art/runner_assets.h"

namespace tarn {

// Frames side by side, from this one up to the first of the next run.
struct FrameRun {
  int FirstFrame = 0;
  Point At;
};

struct ClipLayout {
  std::string_view Name;
  int FrameCount = 1;
  float FrameTime = 1.0f / 15;  // seconds
  bool IsLooping = false;
  FixedList<FrameRun, 7> Runs;
  int LastFrame = std::numeric_limits<int>::max();  // where the last run ends
  const SharedTexture* Sheet = &RunnerAssets::PlayerSheet;
  int FrameWidth = 100;
  int FrameHeight = 100;
  Point DrawOffset{0, -50};      // px from the runner's feet to the frame's centre, never mirrored
  std::optional<int> GatedPage;  // of the world table

  constexpr std::optional<Rectangle> FrameBounds(int frame, int width, int height) const {
    std::optional<Rectangle> bounds;
    for (const FrameRun& run : Runs) {
      if (frame < run.FirstFrame || frame > LastFrame) break;
      bounds = Rectangle{run.At.X + (frame - run.FirstFrame) * width, run.At.Y, width, height};
    }
    return bounds;
  }
  constexpr Rectangle FrameBounds(int frame) const {
    return FrameBounds(frame, FrameWidth, FrameHeight).value();
  }
};

inline constexpr std::string_view Page0ActorClipName = "first card runner";
inline constexpr std::string_view Page3ActorClipName = "fourth card runner";

namespace RunnerClips {

// Standing and breathing. Each variation is a fidget that starts and ends in the idle pose; the
// cell at (1100, 100) follows the idle clip's last, and the one at (200, 300) ends the first
// variation and starts the second.
inline constexpr ClipLayout Idle{.Name = "idle",
                                 .FrameCount = 31,
                                 .IsLooping = true,
                                 .Runs = {{0, {0, 0}}, {20, {0, 100}}},
                                 .LastFrame = 34};
inline constexpr ClipLayout IdleVariation1{
    .Name = "idle variation 1",
    .FrameCount = 31,
    .Runs = {{0, {1100, 100}}, {9, {0, 200}}, {28, {0, 300}}}};
inline constexpr ClipLayout IdleVariation2{
    .Name = "idle variation 2", .FrameCount = 24, .Runs = {{0, {200, 300}}, {18, {0, 400}}}};
inline constexpr ClipLayout IdleVariation3{
    .Name = "idle variation 3",
    .FrameCount = 38,
    .Runs = {{0, {800, 400}}, {12, {0, 500}}, {28, {0, 600}}}};

// From standing into the run's first frame, two strides, and back to standing.
inline constexpr ClipLayout StartRunning{.Name = "start running",
                                         .FrameCount = 6,
                                         .FrameTime = 1.0f / 30,
                                         .Runs = {{0, {1600, 700}}, {4, {0, 800}}}};
inline constexpr ClipLayout Run{
    .Name = "run", .FrameCount = 16, .IsLooping = true, .Runs = {{0, {0, 700}}}};
inline constexpr ClipLayout StopRunning{
    .Name = "stop running", .FrameCount = 3, .FrameTime = 1.0f / 30, .Runs = {{0, {700, 900}}}};

// A jump: stretched on the way up, over the top, falling, and the crouch that ends in standing.
inline constexpr ClipLayout TakeOff{
    .Name = "take-off", .FrameTime = 0.1f, .Runs = {{0, {1000, 900}}}, .LastFrame = 0};
inline constexpr ClipLayout Airborne{.Name = "airborne",
                                     .FrameCount = 17,
                                     .FrameTime = 0.025f,
                                     .Runs = {{0, {1000, 800}}, {10, {0, 900}}}};
inline constexpr ClipLayout Fall{
    .Name = "fall", .FrameTime = 0.1f, .Runs = {{0, {1100, 900}}}, .LastFrame = 0};
inline constexpr ClipLayout Land{.Name = "land", .FrameCount = 8, .Runs = {{0, {200, 800}}}};

// Running off an edge: from a stride into the fall.
inline constexpr ClipLayout LeaveGround{
    .Name = "leave ground", .FrameCount = 10, .FrameTime = 1.0f / 30, .Runs = {{0, {1000, 600}}}};

// Arriving in a level, ending in the idle pose; and leaving it after the last collectible.
inline constexpr ClipLayout Entrance{
    .Name = "entrance",
    .FrameCount = 36,
    .Runs = {{0, {0, 0}}, {9, {0, 160}}, {18, {0, 320}}, {27, {0, 480}}},
    .Sheet = &RunnerAssets::EntranceSheet,
    .FrameWidth = 220,
    .FrameHeight = 160,
    .DrawOffset = {11, -54}};
inline constexpr ClipLayout Celebrate{.Name = "celebrate",
                                      .FrameCount = 20,
                                      .Runs = {{0, {0, 0}}, {10, {0, 160}}},
                                      .Sheet = &RunnerAssets::CelebrateSheet,
                                      .FrameWidth = 120,
                                      .FrameHeight = 160,
                                      .DrawOffset = {11, -54}};

// Nothing at all: shown before the entrance, and while the ragdoll stands in.
inline constexpr ClipLayout Placeholder{.Name = "default",
                                        .FrameTime = 0.1f,
                                        .Runs = {{0, {0, 0}}},
                                        .LastFrame = 0,
                                        .Sheet = &RunnerAssets::BlankFrame};

// The world cards borrow their frames: the idle clip twice, then a variation.
inline constexpr ClipLayout World1Demonstration{.Name = Page0ActorClipName,
                                                .FrameCount = 88,
                                                .IsLooping = true,
                                                .Runs = {{0, {0, 0}},
                                                         {20, {0, 100}},
                                                         {32, {0, 0}},
                                                         {51, {0, 100}},
                                                         {59, {1100, 100}},
                                                         {67, {0, 200}},
                                                         {86, {0, 300}}},
                                                .GatedPage = 0};
inline constexpr ClipLayout World4Demonstration{.Name = Page3ActorClipName,
                                                .FrameCount = 97,
                                                .IsLooping = true,
                                                .Runs = {{0, {0, 0}},
                                                         {20, {0, 100}},
                                                         {32, {0, 0}},
                                                         {51, {0, 100}},
                                                         {59, {800, 400}},
                                                         {71, {0, 500}},
                                                         {87, {0, 600}}},
                                                .GatedPage = 3};

inline constexpr std::array All{&Idle,
                                &IdleVariation1,
                                &IdleVariation2,
                                &IdleVariation3,
                                &StartRunning,
                                &Run,
                                &StopRunning,
                                &TakeOff,
                                &Airborne,
                                &Fall,
                                &Land,
                                &LeaveGround,
                                &Entrance,
                                &Celebrate,
                                &Placeholder,
                                &World1Demonstration,
                                &World4Demonstration};

}  // namespace RunnerClips
}  // namespace tarn
