// A still page of the station's machines, with a way back and one link.
#pragma once

#include "ui/screens/canvas_screen.h"

namespace tarn {

class GalleryScreen : public CanvasScreen<> {
 public:
  GalleryScreen();

  void HandleInput(const InputSnapshot& input) override;
  TouchTargets GetTouchTargets() const override { return buttons_.Targets(); }

 private:
  void GoBack();
  void Paint(ScreenCanvas& canvas, const GameTime& time) override;

  TouchButton back_;
  TouchButton link_;
  TouchButtonGroup buttons_{&back_, &link_};
};

}  // namespace tarn
