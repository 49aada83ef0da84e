// A way through a level, written as lines of "<updates> <keys>", such as "141 -" or "6 RJ".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

struct RouteKeys {
  // "-", or any of L, R and J, each once at most and not both L and R. Otherwise nothing.
  static std::optional<RouteKeys> Parse(std::string_view text);

  bool Left = false;
  bool Right = false;
  bool Jump = false;

  bool operator==(const RouteKeys&) const = default;
};

struct RouteStep {
  int Updates = 0;
  RouteKeys Keys;
};

using Route = std::vector<RouteStep>;

// The keys of each update in turn.
using KeySequence = std::vector<RouteKeys>;
KeySequence KeysOf(const Route& route);

// Like keys of updates that follow each other make one step.
Route StepsOf(KeySequence::const_iterator first, KeySequence::const_iterator last);

// As a route file is written, but on one line, the steps separated by "; ".
std::string RouteText(const Route& route);

// Blank lines are skipped. Both throw ContentError, naming the file and the line.
Route ParseRoute(std::string_view text, const std::filesystem::path& name = "route");
Route ReadRoute(const std::filesystem::path& file);

// Nothing unless the whole text is a number of zero or more.
std::optional<int> ParseCount(std::string_view text);

}  // namespace tarn
