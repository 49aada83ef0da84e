// Tells the gamer services of each achievement once its flag in GameData is set.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "kit/services/gamer_services.h"
#include "shell/prelude.h"

namespace tarn {

class AchievementReporter {
 public:
  explicit AchievementReporter(GamerServices& services);

  // For every update. Reports nothing until the player's list has been loaded.
  void ReportEarnedAchievements();

 private:
  struct Progress {
    std::vector<Achievement> Achievements;  // in the order of AchievementDefs
    bool AchievementsLoaded = false;

    void OnAchievementsLoaded(const std::optional<std::vector<Achievement>>& loaded);
  };

  void SubmitAchievement(Achievement& achievement);

  GamerServices& services_;
  std::shared_ptr<Progress> progress_;  // shared with loads, which may finish after the game
};

}  // namespace tarn
