// A container that can line its children up.
#pragma once

#include "ui/controls/ui_control.h"

namespace tarn {

// Places the children one after another along an axis, in index order, by their current sizes.
class LayoutPanel : public UiControl {
 public:
  void ArrangeColumn(float x, float startY, float spacing) {
    Arrange({x, startY}, {0, 1}, spacing);
  }
  void ArrangeRow(float startX, float y, float spacing) { Arrange({startX, y}, {1, 0}, spacing); }

 private:
  void Arrange(Vector2 position, Vector2 axis, float spacing) {
    for (int i = 0; i < ChildCount(); ++i) {
      UiControl& child = GetChild(i);
      child.SetPosition(position);
      // The axis masks the advance: in a column, a child of 50 by 20 with spacing 5 moves only y,
      // by 25.
      position += axis * (child.Size() + spacing);
    }
    InvalidateSize();
  }
};

}  // namespace tarn
