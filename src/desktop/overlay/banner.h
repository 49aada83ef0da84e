// Short notices that slide in at the top of the screen, one after another, and take no input.
#pragma once

#include <deque>

#include "desktop/overlay/painter.h"
#include "kit/core/time.h"

namespace desktop {

class Banner {
 public:
  static constexpr TimeSpan Duration = 3200ms;

  struct Notice {
    std::string Caption;
    std::string Title;
  };

  void Show(std::string caption, std::string title) {
    notices_.push_back({std::move(caption), std::move(title)});
  }

  // The first is on the screen.
  const std::deque<Notice>& Notices() const { return notices_; }

  void Draw(Painter& painter, TimeSpan elapsed);

 private:
  std::deque<Notice> notices_;
  TimeSpan shownFor_{};
};

}  // namespace desktop
