/*
 * Compares the earned flags with the player's known progress, and sends each new achievement to
 * the gamer services and to analytics. The progress runs in the order of AchievementDefs, so one
 * slot number finds both a flag and its entry. A load only fills the progress, and a later call
 * does the reporting.
 */
#include "shell/services/achievement_reporter.h"

#include <algorithm>

#include "shell/services/gamer_catalogue.h"
#include "shell/services/usage.h"

namespace tarn {
namespace {

constexpr std::string_view EventCategory = "Achievement";
constexpr double Complete = 100;  // percent

}  // namespace

AchievementReporter::AchievementReporter(GamerServices& services)
    : services_(services), progress_(std::make_shared<Progress>()) {
  services_.SetCatalogue(BuildGamerCatalogue());
  for (const AchievementDef& def : AchievementDefs()) {
    progress_->Achievements.push_back({std::string(def.Id)});
  }
}

void AchievementReporter::ReportEarnedAchievements() {
  if (!services_.IsSignedIn()) return;
  if (!progress_->AchievementsLoaded) {
    services_.LoadAchievements(
        [progress = progress_](const auto& loaded) { progress->OnAchievementsLoaded(loaded); });
    return;
  }

  for (std::size_t slot = 0; slot < AchievementDefs().size(); ++slot) {
    const AchievementDef& def = AchievementDefs()[slot];
    Achievement& achievement = progress_->Achievements[slot];
    if (!*def.IsEarned || achievement.IsCompleted()) continue;

    services_.UpdateAchievement(def.Id, Complete);
    SubmitAchievement(achievement);
    SendEvent({EventCategory, def.Id, def.Title});
  }
}

void AchievementReporter::SubmitAchievement(Achievement& achievement) {
  achievement.PercentComplete = Complete;
  achievement.ShowsCompletionBanner = true;
  services_.ReportAchievement(achievement);
}

void AchievementReporter::Progress::OnAchievementsLoaded(
    const std::optional<std::vector<Achievement>>& loaded) {
  AchievementsLoaded = true;
  // Without a list the constructor's entries stand, and reporting goes on from them.
  if (!loaded) return;
  for (const Achievement& achievement : *loaded) {
    const auto slot =
        std::ranges::find(Achievements, achievement.Identifier, &Achievement::Identifier);
    // Replaces the entry where it is, which keeps the order, and drops an identifier that the game
    // does not define.
    if (slot != Achievements.end()) *slot = achievement;
  }
}

}  // namespace tarn
