/*
 * Turns the argument list into a ReplayOptions in one pass from front to back. Each read shrinks
 * the caller's span, so an option's value is consumed right after its name. Problems found on the
 * way, or in the final checks, are thrown with the usage text appended.
 */
#include "replay/options.h"

#include <stdexcept>
#include <vector>

#include "level/level_text.h"
#include "replay/route.h"

namespace tarn {
namespace {

[[noreturn]] void Refuse(const std::string& problem) {
  throw std::invalid_argument(
      problem +
      "\nusage: tarn-replay GRID LAYER ROUTE [--index N] [--trace] [--shot UPDATE FILE.png]...");
}

std::string Take(std::span<const char* const>& arguments) {
  if (arguments.empty()) Refuse("the last option lacks a value");
  std::string argument = arguments.front();
  arguments = arguments.subspan(1);
  return argument;
}

int TakeCount(std::span<const char* const>& arguments) {
  const std::string text = Take(arguments);
  const std::optional<int> count = ParseCount(text);
  if (!count) Refuse("not a number of zero or more: " + text);
  return *count;
}

}  // namespace

ReplayOptions ReplayOptions::Parse(std::span<const char* const> arguments) {
  ReplayOptions options;
  std::vector<std::string> files;
  while (!arguments.empty()) {
    const std::string argument = Take(arguments);
    if (argument == "--index") {
      options.LevelIndex = TakeCount(arguments);
    } else if (argument == "--trace") {
      options.Trace = true;
    } else if (argument == "--shot") {
      // Read in a statement of its own, because C++ leaves the order in which a call's arguments
      // are evaluated open, and the number must be taken before the file.
      const int update = TakeCount(arguments);
      options.Shots.emplace(update, Take(arguments));
    } else if (argument.starts_with("--")) {
      Refuse("unknown option " + argument);
    } else {
      // Files may stand between options; only their order among themselves gives them their roles.
      files.push_back(argument);
    }
  }
  if (files.size() != 3) Refuse("expected three files");
  // TakeCount has already refused negative numbers, so the upper bound is enough.
  if (options.LevelIndex >= LevelCount) Refuse("there is no level of that index");
  options.GridFile = files[0];
  options.LayerFile = files[1];
  options.RouteFile = files[2];
  return options;
}

}  // namespace tarn
