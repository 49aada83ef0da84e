// Keeps the screen stack in the private store: an index of type names, and a file for each screen.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kit/services/saved_files.h"
#include "kit/services/storage.h"
#include "shell/screens/screen_type.h"

namespace tarn {

class ScreenStateStore {
 public:
  // The index and the screens' files, in a folder of the private store.
  static const SavedFiles Saves;

  ScreenStateStore(ScreenDirector& director, std::span<const ScreenType> types);

  // Failures are logged, never thrown.
  void Save();
  bool Restore();

 private:
  void WriteScreens();
  void ReadScreens();
  void DeleteScreenState();
  std::string_view NameOf(const ScreenBase& screen) const;
  std::unique_ptr<ScreenBase> Create(std::string_view name) const;

  ScreenDirector& director_;
  Storage& store_;
  std::span<const ScreenType> types_;
};

}  // namespace tarn
