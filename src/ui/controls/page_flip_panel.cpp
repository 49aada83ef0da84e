#include "ui/controls/page_flip_panel.h"

#include "shell/input/input_snapshot.h"

namespace tarn {
namespace {

// On either side: enough for the longest drag, and for flicks in quick succession.
constexpr int NeighboursDrawn = 3;

}  // namespace

PageFlipPanel::PageFlipPanel(int page, const Clock& systemClock) : systemClock_(systemClock) {
  Tracker.CurrentPage = page;
  Tracker.PageWidths.clear();
  // The last panel may have gone in the middle of a drag, whose end will never be heard of.
  if (!Tracker.IsAnimating) Tracker.PageOffset = 0;
}

void PageFlipPanel::OnChildAdded(int index, UiControl& child) {
  Tracker.PageWidths.insert(Tracker.PageWidths.begin() + index, Truncate(child.Size().x));
}

void PageFlipPanel::OnChildRemoved(int index, UiControl&) {
  Tracker.PageWidths.erase(Tracker.PageWidths.begin() + index);
}

void PageFlipPanel::Update(const GameTime& time) {
  Tracker.Update(systemClock_.Now());
  LayoutPanel::Update(time);
}

void PageFlipPanel::HandleInput(const InputSnapshot& input) {
  Tracker.HandleInput(input.Gestures, systemClock_.Now());
  if (ChildCount() > 0) GetChild(Tracker.CurrentPage).HandleInput(input);
}

void PageFlipPanel::Draw(UiDrawContext context) {
  if (ChildCount() < 2) {
    LayoutPanel::Draw(context);
    return;
  }
  const int page = Tracker.CurrentPage;
  const float pageEnd = Tracker.PageOffset + GetChild(page).Size().x;

  DrawPage(context, 0);
  for (int k = 1; k <= NeighboursDrawn && k <= page; ++k) DrawPage(context, -k);
  if (pageEnd >= MainGame::ScreenBounds.Width) return;
  for (int k = 1; k <= NeighboursDrawn && page + k <= FlickTracker::LastPage; ++k) {
    DrawPage(context, k);
  }
}

void PageFlipPanel::DrawPage(UiDrawContext context, int distance) const {
  context.Offset.x += Tracker.PageOffset;
  context.Offset.x += static_cast<float>(FlickTracker::PageStep * distance);
  GetChild((Tracker.CurrentPage + distance) % ChildCount()).Draw(context);
}

}  // namespace tarn
