/*
 * Turns the player's record into lines of text and back, and keeps the rules for what may enter
 * it. Parsing and live reports both go through AddProgress and AddScore, so the limits hold for
 * either source. A bad line is reported by its number and skipped, and the rest is still read.
 */
#include "desktop/services/player_record.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "kit/services/saved_lines.h"

namespace desktop {

namespace {

// Quoting lets an identifier with spaces or quotes be read back as one field. AddLine also
// compares against this text, so a change of format here makes it refuse lines saved before.
std::string AchievementLine(const std::string& identifier, double percent) {
  std::ostringstream line;
  line << "achievement " << std::quoted(identifier) << ' ' << percent;
  return line.str();
}

std::string ScoreLine(const std::string& leaderboard, std::int64_t score) {
  std::ostringstream line;
  line << "score " << std::quoted(leaderboard) << ' ' << score;
  return line.str();
}

}  // namespace

PlayerRecord PlayerRecord::Parse(std::string_view text, DamageReport& damage) {
  PlayerRecord record;
  TakeByteOrderMark(text);
  for (std::size_t number = 1; !text.empty(); ++number) {
    const SavedLine line = TakeSavedLine(text);
    // A cut line can still look valid, as a score of 1234 cut to 12 would.
    if (!line.IsEnded) {
      damage.Add(number, "has no newline and may have been cut short; left out");
    } else if (!record.AddLine(line.Text)) {
      damage.Add(number, "not valid; left out");
    }
  }
  return record;
}

// Reading the values is lenient, so the line must also be the one that they are written as. Nor
// does the record ever hold two lines for one achievement, or more scores than a board keeps.
bool PlayerRecord::AddLine(std::string_view line) {
  std::istringstream fields{std::string(line)};
  std::string kind, identifier;
  fields >> kind >> std::quoted(identifier);
  double percent = 0;
  std::int64_t score = 0;
  // A percent written as 50.0 is refused, since it would be written back as 50.
  if (kind == "achievement" && fields >> percent && percent > 0 && percent <= 100 &&
      AchievementLine(identifier, percent) == line && !Progress.contains(identifier)) {
    AddProgress(identifier, percent);
    return true;
  }
  if (kind == "score" && fields >> score && score >= 0 && ScoreLine(identifier, score) == line) {
    const auto board = Scores.find(identifier);
    // AddScore would take a better score by dropping the worst, so a full board is caught first.
    if (board != Scores.end() && board->second.size() == ScoresPerBoard) return false;
    AddScore(identifier, score);
    return true;
  }
  return false;
}

std::string PlayerRecord::ToText() const {
  std::string text;
  for (const auto& [identifier, percent] : Progress) {
    text.append(AchievementLine(identifier, percent)).append("\n");
  }
  for (const auto& [leaderboard, scores] : Scores) {
    for (const std::int64_t score : scores) text.append(ScoreLine(leaderboard, score)).append("\n");
  }
  return text;
}

bool PlayerRecord::AddProgress(const std::string& achievement, double percentComplete) {
  const double percent = std::min(percentComplete, 100.0);
  const auto known = Progress.find(achievement);
  // Progress only rises: after 40, a report of 30 or 40 changes nothing, and 150 counts as 100.
  // The result tells the caller whether to save.
  if (percent <= (known != Progress.end() ? known->second : 0)) return false;
  Progress[achievement] = percent;
  return true;
}

// Scores stand in ascending order, the lowest being best. A full board ending in 900 refuses
// another 900, while 850 pushes the 900 out. A tie goes after its equals.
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
