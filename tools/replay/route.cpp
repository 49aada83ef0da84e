/*
 * Converts routes between their text, their steps and a flat list of keys per update. Reading goes
 * from file to lines to steps, and a malformed line stops it with an error.
 */
#include "replay/route.h"

#include <charconv>
#include <sstream>
#include <string>

#include "kit/content/content_manager.h"

namespace tarn {

// The text must be as long as the number of distinct letters found in it, which rules out
// strangers and repeats: "RJ" has 2 of 2, but "JJ" and "RX" only 1 of 2. Order is free, so "JR"
// passes too.
std::optional<RouteKeys> RouteKeys::Parse(std::string_view text) {
  const auto has = [&](char key) { return text.find(key) != std::string_view::npos; };
  const RouteKeys keys{has('L'), has('R'), has('J')};
  const std::size_t count = keys.Left + keys.Right + keys.Jump;
  if (text == "-") return keys;
  if (text.empty() || text.size() != count || (keys.Left && keys.Right)) return std::nullopt;
  return keys;
}

// A step of zero updates adds nothing, so it is lost on the way back through StepsOf.
KeySequence KeysOf(const Route& route) {
  KeySequence keys;
  for (const RouteStep& step : route) keys.insert(keys.end(), step.Updates, step.Keys);
  return keys;
}

Route StepsOf(KeySequence::const_iterator first, KeySequence::const_iterator last) {
  Route route;
  for (; first != last; ++first) {
    // A new step starts at zero because the increment below counts its first update: keys -, -, J
    // become 2 of "-" and 1 of "J".
    if (route.empty() || !(route.back().Keys == *first)) route.push_back({0, *first});
    ++route.back().Updates;
  }
  return route;
}

std::string RouteText(const Route& route) {
  std::string text;
  for (const RouteStep& step : route) {
    const RouteKeys keys = step.Keys;
    const std::string letters =
        std::string(keys.Left ? "L" : "") + (keys.Right ? "R" : "") + (keys.Jump ? "J" : "");
    if (!text.empty()) text += "; ";
    text += std::to_string(step.Updates) + " " + (letters.empty() ? "-" : letters);
  }
  return text;
}

Route ParseRoute(std::string_view text, const std::filesystem::path& name) {
  Route route;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::string count, letters, surplus;
    // Words that are lacking stay empty: "141" alone fails on its keys, and a third word lands in
    // surplus and is refused.
    std::istringstream(line) >> count >> letters >> surplus;
    if (count.empty()) continue;

    const std::optional<int> updates = ParseCount(count);
    const std::optional<RouteKeys> keys = RouteKeys::Parse(letters);
    if (!updates || !keys || !surplus.empty()) {
      throw kit::ContentError(name, "line " + std::to_string(number) +
                                        ": expected a count and one of -, L, R, J, LJ and RJ");
    }
    route.push_back({*updates, *keys});
  }
  return route;
}

Route ReadRoute(const std::filesystem::path& file) {
  return ParseRoute(kit::ReadContentFile(file), file);
}

std::optional<int> ParseCount(std::string_view text) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // "12x" stops before its end and a number too big for int sets the error, so both give nothing.
  // A minus sign does parse, hence the check of the sign.
  if (error != std::errc() || end != text.data() + text.size() || count < 0) return std::nullopt;
  return count;
}

}  // namespace tarn
