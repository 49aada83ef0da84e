// Turns drags and flicks into page changes, and glides the pages into place afterwards.
#pragma once

#include <span>
#include <vector>

#include "kit/input/touch.h"
#include "shell/main_game.h"

namespace tarn {

// Times are those of the system clock: the glide takes no notice of game time.
class FlickTracker {
 public:
  static constexpr int LastPage = 7;
  static constexpr int PageInset = 640;                                      // px
  static constexpr int PageStep = MainGame::ScreenBounds.Width - PageInset;  // px, page to page
  static constexpr TimeSpan SettleTime = 300ms;

  std::vector<int> PageWidths;  // px, one for each page
  int CurrentPage = 0;
  float PageOffset = 0;  // px to the right of where the pages rest
  bool IsAnimating = false;
  float Progress = 0;  // of the glide, eased

  bool CanGoBack() const;
  bool CanGoForward() const;

  void Update(TimeSpan now);

  // Also publishes the page as it was before these gestures, as GameData::MenuPageIndex.
  void HandleInput(std::span<const GestureSample> gestures, TimeSpan now);

  // By -1, 0 or +1. The pages stay where they are on the screen, and glide home from there.
  void ChangePage(int delta, TimeSpan now);
  void StopAnimation();

 private:
  void Apply(const GestureSample& gesture, int firstPage, TimeSpan now);
  bool CanTurn(int delta, int firstPage) const;

  TimeSpan animationStart_{};
  float startOffset_ = 0;
  Vector2 lastGesturePosition_{};
};

}  // namespace tarn
