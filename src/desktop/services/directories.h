// Where a program finds its content and keeps its files.
#pragma once

#include <filesystem>
#include <string_view>

namespace desktop {

// The directory that holds the content folder: the executable's own or, once installed,
// share/<name> under its prefix.
std::filesystem::path FindResourceDirectory(std::string_view programName);

// $XDG_DATA_HOME/<name>, which by default is ~/.local/share/<name>.
std::filesystem::path FindDataDirectory(std::string_view programName);

}  // namespace desktop
