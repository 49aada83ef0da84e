// The signed-in player's achievements and leaderboards.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct Achievement {
  std::string Identifier;
  double PercentComplete = 0;
  bool ShowsCompletionBanner = false;

  bool IsCompleted() const { return PercentComplete >= 100.0; }
};

// What the service shows for the game's identifiers.
struct GamerCatalogue {
  struct Entry {
    std::string Identifier;
    std::string Title;
    std::string Description;
  };

  std::vector<Entry> Achievements;
  std::vector<Entry> Leaderboards;
};

class GamerServices {
 public:
  // Gets nothing if the load failed.
  using AchievementsHandler = std::function<void(const std::optional<std::vector<Achievement>>&)>;

  virtual ~GamerServices() = default;

  virtual void SetCatalogue(GamerCatalogue catalogue) = 0;

  virtual void ShowSignIn() = 0;
  virtual bool IsSignedIn() const = 0;

  // The handler runs on the main thread, inside this call or later.
  virtual void LoadAchievements(AchievementsHandler handler) = 0;

  // Records progress quietly.
  virtual void UpdateAchievement(std::string_view identifier, double percentComplete) = 0;

  // Records progress, and shows the banner if the achievement asks for it.
  virtual void ReportAchievement(const Achievement& achievement) = 0;

  // A score is a time in hundredths of a second: lower is better.
  virtual void ReportScore(std::string_view leaderboard, std::int64_t score) = 0;

  // Both return at once.
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboard(std::string_view leaderboard) = 0;
};

}  // namespace kit
