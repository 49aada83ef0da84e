/*
 * Reads one player's record from storage at construction, then answers from memory. Reported
 * progress and scores go into the record first, and the file is written again only when the record
 * says that something changed. Two further sets of facts last just for the run: completions still
 * without a banner, and the latest score on each board. The achievement and leaderboard sheets
 * join the record with the catalogue.
 */
#include "desktop/services/local_player.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "kit/services/damaged_saves.h"

namespace desktop {
namespace {

GamerCatalogue::Entry Describe(const std::vector<GamerCatalogue::Entry>& entries,
                               const std::string& identifier) {
  // An identifier that the catalogue lacks serves as its own title, so a banner or sheet still has
  // something to show.
  const auto found = std::ranges::find(entries, identifier, &GamerCatalogue::Entry::Identifier);
  return found != entries.end() ? *found : GamerCatalogue::Entry{identifier, identifier};
}

// 7534 gives 1:15.34 and 6005 gives 1:00.05. The width holds for one number only and is set twice,
// while the fill stays.
std::string TimeText(std::int64_t hundredths) {
  std::ostringstream text;
  text << hundredths / 6000 << ':' << std::setfill('0') << std::setw(2) << hundredths / 100 % 60
       << '.' << std::setw(2) << hundredths % 100;
  return text.str();
}

}  // namespace

const SavedFiles LocalPlayer::Saves{
    .Folder = "", .IsSaved = [](std::string_view name) { return name == RecordFile; }};

LocalPlayer::LocalPlayer(Storage& storage, Panel& panel, Banner& banner)
    : storage_(storage), panel_(panel), banner_(banner) {
  ReadSave(
      storage_, RecordFile, save_,
      [this](std::string_view text) {
        DamageReport report(RecordFile);
        // The lines that parsed are kept even if the report is not whole.
        record_ = PlayerRecord::Parse(text, report);
        return report.IsWhole();
      },
      IfUnreadable::Left);
}

void LocalPlayer::Save() { WriteSave(storage_, RecordFile, record_.ToText(), save_); }

bool LocalPlayer::HasCompleted(const std::string& achievement) const {
  const auto found = record_.Progress.find(achievement);
  return found != record_.Progress.end() && Achievement{achievement, found->second}.IsCompleted();
}

void LocalPlayer::LoadAchievements(AchievementsHandler handler) {
  std::vector<Achievement> achievements;
  for (const auto& [identifier, percent] : record_.Progress) {
    achievements.push_back({identifier, percent});
  }
  // The handler runs before this returns, with a list of its own, so it may report progress
  // without disturbing the loop above.
  handler(achievements);
}

void LocalPlayer::UpdateAchievement(std::string_view identifier, double percentComplete) {
  const std::string achievement(identifier);
  if (!record_.AddProgress(achievement, percentComplete)) return;
  // Reached only when progress rose, so an achievement already at 100 in the file is never
  // announced again.
  if (HasCompleted(achievement)) unannounced_.insert(achievement);
  Save();
}

void LocalPlayer::ReportAchievement(const Achievement& achievement) {
  UpdateAchievement(achievement.Identifier, achievement.PercentComplete);
  // Erasing is what limits the banner to one. A completion that came through UpdateAchievement
  // waits here until a report that asks for a banner.
  if (achievement.ShowsCompletionBanner && unannounced_.erase(achievement.Identifier) != 0) {
    banner_.Show("ACHIEVEMENT EARNED",
                 Describe(catalogue_.Achievements, achievement.Identifier).Title);
  }
}

void LocalPlayer::ReportScore(std::string_view leaderboard, std::int64_t score) {
  const std::string board(leaderboard);
  // Noted even if the score misses the board, so that an earlier one is not still marked as the
  // latest.
  latestScores_[board] = score;
  if (record_.AddScore(board, score)) Save();
}

void LocalPlayer::ShowAchievements() {
  Sheet sheet{.Title = "Achievements", .Buttons = {"Close"}};
  for (const GamerCatalogue::Entry& entry : catalogue_.Achievements) {
    sheet.Rows.push_back({.Title = entry.Title,
                          .Detail = entry.Description,
                          .Look = HasCompleted(entry.Identifier) ? RowLook::Lit : RowLook::Faint});
  }
  const auto earned = std::ranges::count(sheet.Rows, RowLook::Lit, &SheetRow::Look);
  sheet.Note = std::to_string(earned) + " of " + std::to_string(sheet.Rows.size()) + " earned";
  panel_.Open(std::move(sheet));
}

void LocalPlayer::ShowLeaderboard(std::string_view leaderboard) {
  const std::string board(leaderboard);
  Sheet sheet{.Title = Describe(catalogue_.Leaderboards, board).Title,
              .Note = "Your best times",
              .Buttons = {"Close"}};
  // A board without scores is added here empty, which puts no line in the saved text.
  const std::vector<std::int64_t>& scores = record_.Scores[board];
  const auto latest = latestScores_.find(board);
  for (std::size_t place = 0; place < PlayerRecord::ScoresPerBoard; ++place) {
    SheetRow row{.Badge = std::to_string(place + 1), .Title = "-:--.--", .Look = RowLook::Faint};
    if (place < scores.size()) {
      row.Title = TimeText(scores[place]);
      row.Look = place == 0 ? RowLook::Lit : RowLook::Plain;
      if (latest != latestScores_.end() && latest->second == scores[place]) row.Note = "latest";
    }
    sheet.Rows.push_back(std::move(row));
  }
  panel_.Open(std::move(sheet));
}

}  // namespace desktop
