// Where the pieces of a sheet lie on the screen, and how they are drawn.
#pragma once

#include "desktop/overlay/painter.h"
#include "desktop/overlay/sheet.h"
#include "kit/input/input_device.h"

namespace desktop {

class SheetView {
 public:
  // The sheet must outlive its view.
  SheetView(const Sheet& sheet, const Painter& painter);

  const TouchTargets& Targets() const { return targets_; }

  // The chosen button stands out; a pressed one more so.
  void Draw(Painter& painter, std::size_t choice, bool isPressed) const;

 private:
  int RowsPerColumn() const;
  void PlaceButtons();
  void DrawHeader(Painter& painter) const;
  void DrawBody(Painter& painter) const;

  const Sheet& sheet_;
  std::vector<std::string> lines_;
  Rectangle frame_;
  Rectangle body_;
  TouchTargets targets_;
};

}  // namespace desktop
