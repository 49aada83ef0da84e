// Gamer services without a network: one player, always signed in, whose record is kept in a file.
#pragma once

#include <set>

#include "desktop/overlay/banner.h"
#include "desktop/overlay/panel.h"
#include "desktop/services/player_record.h"
#include "kit/services/damaged_saves.h"
#include "kit/services/gamer_services.h"
#include "kit/services/saved_files.h"
#include "kit/services/storage.h"

namespace desktop {

class LocalPlayer final : public GamerServices {
 public:
  // The record, in the store's own folder.
  static constexpr std::string_view RecordFile = "player.txt";
  static const SavedFiles Saves;

  // A record that cannot be read at start is left as it is, so this run's scores and achievements
  // go unsaved, though a damaged one costs only its bad lines; otherwise it is saved as every save
  // file is (damaged_saves.h). A save that fails costs only that save, and none stops the game.
  LocalPlayer(Storage& storage, Panel& panel, Banner& banner);

  void SetCatalogue(GamerCatalogue catalogue) override { catalogue_ = std::move(catalogue); }
  void ShowSignIn() override {}
  bool IsSignedIn() const override { return true; }
  void LoadAchievements(AchievementsHandler handler) override;
  void UpdateAchievement(std::string_view identifier, double percentComplete) override;
  void ReportAchievement(const Achievement& achievement) override;
  void ReportScore(std::string_view leaderboard, std::int64_t score) override;
  void ShowAchievements() override;
  void ShowLeaderboard(std::string_view leaderboard) override;

 private:
  bool HasCompleted(const std::string& achievement) const;
  void Save();

  Storage& storage_;
  Panel& panel_;
  Banner& banner_;
  GamerCatalogue catalogue_;
  PlayerRecord record_;
  SaveState save_;                     // what the record was found to be, and is since
  std::set<std::string> unannounced_;  // completed in this run, without a banner so far
  std::map<std::string, std::int64_t> latestScores_;
};

}  // namespace desktop
