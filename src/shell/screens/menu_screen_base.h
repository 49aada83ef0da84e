// A screen with a list of entries to choose from.
#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "shell/event.h"
#include "shell/screens/screen_base.h"

namespace tarn {

struct PlayerIndexArgs {
  kit::PlayerIndex PlayerIndex{};
};

class MenuItem {
 public:
  explicit MenuItem(std::string text) : Text(std::move(text)) {}
  virtual ~MenuItem() = default;

  std::string Text;
  std::any Tag;  // free for the owner
  Event<MenuItem&, PlayerIndexArgs> Selected;
  Vector2 Position{};

  virtual void OnSelected(PlayerIndex player) { Selected.Raise(*this, {player}); }
};

class MenuScreenBase : public ScreenBase {
 public:
  std::vector<MenuItem> Items;

  virtual void OnSelectItem(std::size_t index, PlayerIndex player) {
    Items.at(index).OnSelected(player);
  }
  virtual void OnCancel(PlayerIndex) { Close(); }

  // Fits MenuItem::Selected, so that a "back" entry can cancel the menu.
  void OnCancelHandler(MenuItem&, PlayerIndexArgs args) { OnCancel(args.PlayerIndex); }
};

}  // namespace tarn
