// The modal panel in the window, which shows alerts and other sheets one after another.
#pragma once

#include <deque>
#include <optional>

#include "desktop/input/modal.h"
#include "desktop/overlay/sheet_view.h"
#include "kit/services/system_services.h"

namespace desktop {

class Panel final : public Alerts, public Modal {
 public:
  void Open(Sheet sheet) { sheets_.push_back(std::move(sheet)); }
  void Show(Alert alert) override;

  // Null while the panel is closed.
  const Sheet* Current() const { return IsOpen() ? &sheets_.front() : nullptr; }

  bool IsOpen() const override { return !sheets_.empty(); }

  // None until the sheet has been drawn: nobody answers what they have not seen.
  TouchTargets GetTouchTargets() const override;
  void HandleInput(const TouchCollection& touches, std::size_t choice) override;

  // Answers with the first button, which by custom is the one that declines.
  void HandleBack() override;

  void Draw(Painter& painter, TimeSpan elapsed);

 private:
  std::optional<std::size_t> ButtonAt(Vector2 position) const;
  void Answer(std::size_t button);

  std::deque<Sheet> sheets_;
  std::optional<SheetView> view_;  // of the first sheet
  std::optional<std::size_t> pressed_;
  std::size_t choice_ = 0;
  TimeSpan shownFor_{};
};

}  // namespace desktop
