// A container whose children are pages side by side, which the player drags and flicks through.
#pragma once

#include "ui/controls/flick_tracker.h"
#include "ui/controls/layout_panel.h"

namespace tarn {

class PageFlipPanel : public LayoutPanel {
 public:
  // One for all panels. A new panel gives it its pages and lets a glide run on.
  static inline FlickTracker Tracker;

  PageFlipPanel(int page, const Clock& systemClock);

  void Update(const GameTime& time) override;

  // Of the pages, only the current one gets it.
  void HandleInput(const InputSnapshot& input) override;
  void Draw(UiDrawContext context) override;

 private:
  void OnChildAdded(int index, UiControl& child) override;
  void OnChildRemoved(int index, UiControl& child) override;

  // The page that lies this many places to the right of the current one.
  void DrawPage(UiDrawContext context, int distance) const;

  const Clock& systemClock_;
};

}  // namespace tarn
