// What the local player has achieved and scored, and its form as text.
//
// The text has one line for each entry:
//   achievement "<identifier>" <percent complete>
//   score "<leaderboard>" <score>
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "desktop/prelude.h"
#include "kit/services/damaged_saves.h"

namespace desktop {

struct PlayerRecord {
  static constexpr std::size_t ScoresPerBoard = 10;

  std::map<std::string, double> Progress;
  std::map<std::string, std::vector<std::int64_t>> Scores;  // best first

  // A line that ToText would not write, as it stands or after the lines before it, is reported and
  // dropped, so that it costs only its own entry. A CR before a newline is part of the line's end,
  // and a byte-order mark at the start is part of the file's start.
  static PlayerRecord Parse(std::string_view text, DamageReport& damage);
  std::string ToText() const;

  // Both return whether the record changed. Progress never goes back.
  bool AddProgress(const std::string& achievement, double percentComplete);
  bool AddScore(const std::string& leaderboard, std::int64_t score);

 private:
  bool AddLine(std::string_view line);
};

}  // namespace desktop
