// Which files a store holds of the game's saves, told by the code that saves them, so that the
// start can clear away what crashes left of those saves and touch nothing else in the store.
#pragma once

#include <string_view>

namespace kit {

struct SavedFiles {
  std::string_view Folder;                 // within the store; empty for the store's own folder
  bool (*IsSaved)(std::string_view name);  // whether a file of that name is saved there
};

}  // namespace kit
