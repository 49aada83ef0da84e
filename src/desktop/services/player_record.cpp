#include "desktop/services/player_record.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace desktop {

PlayerRecord PlayerRecord::Parse(const std::string& text) {
  PlayerRecord record;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string kind, identifier;
    double percent = 0;
    std::int64_t score = 0;
    fields >> kind >> std::quoted(identifier);
    if (kind == "achievement" && fields >> percent) record.AddProgress(identifier, percent);
    if (kind == "score" && fields >> score) record.AddScore(identifier, score);
  }
  return record;
}

std::string PlayerRecord::ToText() const {
  std::ostringstream text;
  for (const auto& [identifier, percent] : Progress) {
    text << "achievement " << std::quoted(identifier) << ' ' << percent << '\n';
  }
  for (const auto& [leaderboard, scores] : Scores) {
    for (const std::int64_t score : scores) {
      text << "score " << std::quoted(leaderboard) << ' ' << score << '\n';
    }
  }
  return text.str();
}

bool PlayerRecord::AddProgress(const std::string& achievement, double percentComplete) {
  const double percent = std::min(percentComplete, 100.0);
  const auto known = Progress.find(achievement);
  if (percent <= (known != Progress.end() ? known->second : 0)) return false;
  Progress[achievement] = percent;
  return true;
}

bool PlayerRecord::AddScore(const std::string& leaderboard, std::int64_t score) {
  if (score < 0) return false;
  std::vector<std::int64_t>& best = Scores[leaderboard];
  if (best.size() == ScoresPerBoard) {
    if (score >= best.back()) return false;
    best.pop_back();
  }
  best.insert(std::ranges::upper_bound(best, score), score);
  return true;
}

}  // namespace desktop
