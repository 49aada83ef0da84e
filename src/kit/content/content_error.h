// The error for a content file that is missing or damaged.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace kit {

class ContentError : public std::runtime_error {
 public:
  ContentError(const std::filesystem::path& file, const std::string& problem)
      : std::runtime_error(file.string() + ": " + problem) {}
};

}  // namespace kit
