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

namespace desktop {

struct PlayerRecord {
  static constexpr std::size_t ScoresPerBoard = 10;

  std::map<std::string, double> Progress;
  std::map<std::string, std::vector<std::int64_t>> Scores;  // best first

  // A damaged line is skipped, so that it costs only its own entry.
  static PlayerRecord Parse(const std::string& text);
  std::string ToText() const;

  // Both return whether the record changed. Progress never goes back.
  bool AddProgress(const std::string& achievement, double percentComplete);
  bool AddScore(const std::string& leaderboard, std::int64_t score);
};

}  // namespace desktop
