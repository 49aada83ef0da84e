/*
 * Takes a test from screen to screen, from the launch to the results and the records kept of them.
 * Each stretch acts through Hands and then waits for what should follow, so it must begin on the
 * screen where the one before it ended. Hands must be set before the first stretch that presses
 * anything. Waits that fail throw, while most checks only record a failure and go on.
 */
#include "app/journey_fixture.h"

#include "shell/asset_loader.h"
#include "shell/data/game_data.h"
#include "shell/text/time_text.h"
#include "shell/worlds.h"
#include "ui/controls/page_flip_panel.h"
#include "ui/screens/main_menu_screen.h"
#include "ui/screens/tutorial_screen.h"
#include "ui/screens/world_intro_screen.h"
#include "ui/screens/world_result_screen.h"
#include "ui/screens/world_select_screen.h"

namespace tarn {
namespace {

using Art = AssetLoader;

// Tells the stars of the card in view from those of its neighbours, which may be drawn beside it.
// For a card 600 px wide, a star 299 px from the middle counts and one at 300 does not.
bool IsOnScreenMiddle(const Rectangle& place) {
  return std::abs(place.Center().X - MainGame::ScreenBounds.Center().X) <
         Art::CardBackgroundTexture.Width / 2;
}

}  // namespace

void JourneyFixture::LaunchToMainMenu() {
  Launch();
  Await<MainMenuScreen>();
}

void JourneyFixture::OpenWorldTable() {
  Hands->Choose(Art::MenuPlayIconTexture);
  Await<WorldSelectScreen>();
}

void JourneyFixture::TurnTo(int page) {
  const FlickTracker& tracker = PageFlipPanel::Tracker;
  // Taken once, though the tracker itself changes with each turn. From page 1 to page 3 it is 2,
  // which makes two turns forward.
  const int distance = page - tracker.CurrentPage;
  for (int turn = 0; turn < std::abs(distance); ++turn) {
    Hands->TurnPage(distance > 0 ? 1 : -1);
    // The next turn must start from a page at rest.
    Await("the page to settle", [&] { return !tracker.IsAnimating; });
  }
  ASSERT_EQ(tracker.CurrentPage, page);
}

void JourneyFixture::ReadTutorial() {
  Await<TutorialScreen>();
  for (const SharedTexture* next :
       {&Art::ContinueButtonTexture, &Art::ContinueButtonTexture, &Art::ProceedButtonTexture}) {
    // Choose looks for the button in a drawn frame, so the page gets time to show it first.
    RunFor(5s);
    Hands->Choose(*next);
  }
}

void JourneyFixture::StartFromIntro() {
  Await<WorldIntroScreen>();
  Hands->Choose(Art::ProceedButtonTexture);
  Await("play to begin", [this] { return Top<LevelScreen>() != nullptr; });
}

void JourneyFixture::RetryAfterDeath() {
  Await("a death", [this] { return !GetPlayer().IsAlive; });
  // Lets go of the route's last keys, so that a held jump does not carry over into the retry.
  Hands->Hold({});
  RunFor(2s);
  Hands->PressMainButton();
  ASSERT_TRUE(GetPlayer().IsAlive);
}

WorldResult JourneyFixture::LeaveResult() {
  // Copied, because the screen it comes from is left before the result is returned.
  const WorldResult result = Await<WorldResultScreen>().Result();
  // Gives the ceremony time to bring on the stars before they are counted.
  RunFor(6s);
  EXPECT_EQ(std::ssize(Look().PlacesOf(Art::FullStarTexture)), result.StarCount);
  Hands->Choose(Art::ContinueButtonTexture);
  Await<WorldSelectScreen>();
  // The table opens on the world after the one just finished: world 0 leads to page 1.
  EXPECT_EQ(PageFlipPanel::Tracker.CurrentPage, result.World + 1);
  return result;
}

void JourneyFixture::ExpectRecord(const WorldResult& result) {
  TurnTo(result.World);
  TextBuilder time("");
  AppendTime(time, result.Time);
  const std::string timeText{std::string_view(time)};  // mm:ss.fff
  const DrawnFrame table = Look();
  // The drawn text has no space between the label and the time, so the two are joined directly
  // here.
  EXPECT_THAT(table.Text, testing::HasSubstr("Besttime" + timeText));
  EXPECT_EQ(std::ranges::count_if(table.PlacesOf(Art::FullStarTexture), IsOnScreenMiddle),
            result.StarCount);

  Hands->Choose(Art::LeaderboardButtonTexture);
  const desktop::Sheet board = ReadAndCloseSheet();
  EXPECT_EQ(board.Title, WorldNames[result.World]);
  // The board's title is looked for within the full time and not the other way round, so a board
  // that shows 01:23.4 agrees with 01:23.456. With no rows, at(0) throws.
  EXPECT_THAT(timeText, testing::HasSubstr(board.Rows.at(0).Title));
}

std::vector<std::string> JourneyFixture::ReadAchievements() {
  Hands->Choose(Art::MenuGameCenterButtonTexture);
  std::vector<std::string> earned;
  for (const desktop::SheetRow& row : ReadAndCloseSheet().Rows) {
    if (row.Look == desktop::RowLook::Lit) earned.push_back(row.Title);
  }
  return earned;
}

desktop::Sheet JourneyFixture::ReadAndCloseSheet() {
  Await("a sheet", [this] { return OpenSheet() != nullptr; });
  // Copied before the press, which closes the sheet and takes the panel's own with it.
  desktop::Sheet sheet = *OpenSheet();
  RunFor(500ms);
  Hands->PressMainButton();
  EXPECT_EQ(OpenSheet(), nullptr);
  Step();
  return sheet;
}

}  // namespace tarn
