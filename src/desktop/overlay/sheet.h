// One thing for the panel to show: a message or a list, over a row of buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace desktop {

enum class RowLook { Faint, Plain, Lit };

struct SheetRow {
  std::string Badge;  // empty: a diamond, filled if the row is lit
  std::string Title;
  std::string Detail;  // under the title
  std::string Note;    // at the right
  RowLook Look = RowLook::Plain;
};

struct Sheet {
  std::string Title;
  std::string Note;  // at the right of the title
  std::string Message;
  std::vector<SheetRow> Rows;  // in two columns
  std::vector<std::string> Buttons;
  std::function<void(int button)> OnClicked;  // may be empty
};

}  // namespace desktop
