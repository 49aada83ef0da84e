// The stretches of the way from screen to screen that every long test takes.
#pragma once

#include "app/driver.h"
#include "ui/screens/world_result.h"

namespace tarn {

class JourneyFixture : public AppFixture {
 protected:
  std::unique_ptr<Driver> Hands;

  void LaunchToMainMenu();
  void OpenWorldTable();  // from the main menu

  // On the world table. Pages count from 0, as worlds do.
  void TurnTo(int page);

  void ReadTutorial();
  void StartFromIntro();  // until play begins
  void RetryAfterDeath();
  WorldResult LeaveResult();  // to the world table

  // On the world table: the world's card, and its leaderboard.
  void ExpectRecord(const WorldResult& result);

  // On the main menu: the titles of those that its sheet shows as earned.
  std::vector<std::string> ReadAchievements();
  desktop::Sheet ReadAndCloseSheet();
};

}  // namespace tarn
