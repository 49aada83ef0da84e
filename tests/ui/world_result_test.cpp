/*
 * Covers the end of a world: the star rating for a time, what is saved and sent to the
 * leaderboard, the timed show of stars and badge, and the ways out. Finish opens the result screen
 * and waits until it is fully shown, while the timeline test uses Show so that it can watch from
 * the first moment. Level indices are the last of each world, so 9 is the first world and 19 the
 * second.
 */
#include "shell/audio/audio_manager.h"
#include "shell/data/game_data.h"
#include "shell/services/gamer_catalogue.h"
#include "ui/controls/page_flip_panel.h"
#include "ui/menu_fixture.h"
#include "ui/screens/outside_links.h"
#include "ui/screens/view_names.h"
#include "ui/screens/world_result_screen.h"
#include "ui/screens/world_select_screen.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

// The smallest step of time, used to land just past a limit.
constexpr TimeSpan Tick{1};

TEST(StarRating, ATimeOnALimitEarnsTheBetterRating) {
  EXPECT_EQ(StarsFor(0, 120s), 3);
  EXPECT_EQ(StarsFor(0, 120s + Tick), 2);
  EXPECT_EQ(StarsFor(0, 170s), 2);
  EXPECT_EQ(StarsFor(0, 170s + Tick), 1);
  // World index 7 gives no stars, however fast the time.
  EXPECT_EQ(StarsFor(7, 1s), 0);
}

TEST(StarRating, TheRatingTextNamesTheLimitForTheNextStar) {
  const auto clock = [](TimeSpan limit) {
    // Adding 100 and dropping the first digit pads the seconds: 170 s gives 2 and 150, so "2:50",
    // and 120 s gives "2:00".
    return std::to_string(limit / 1min) + ":" + std::to_string(100 + limit / 1s % 60).substr(1);
  };
  for (int world = 0; world < std::ssize(StarRatingLimits); ++world) {
    const auto [threeStars, twoStars] = StarRatingLimits[world];
    // With one star the text names the two-star limit, and with two stars the three-star limit.
    EXPECT_THAT(RatingText({.World = world, .StarCount = 1}), HasSubstr(clock(twoStars)));
    EXPECT_THAT(RatingText({.World = world, .StarCount = 2}), HasSubstr(clock(threeStars)));
  }
}

class WorldEnd : public MenuFixture {
 protected:
  // The result belongs to the screen, so copy it if it has to outlast that screen.
  const WorldResult& Finish(int levelIndex, TimeSpan time, int retries) {
    return Open<WorldResultScreen>(levelIndex, time, retries).Result();
  }
};

TEST_F(WorldEnd, IsReportedSavedAndShownOnTheCardAfterARestart) {
  Start();
  GameData::IsPlaying = true;
  Finish(9, 125678ms, 4);
  EXPECT_FALSE(GameData::IsPlaying);
  EXPECT_THAT(Look().Text, StartsWith("02:05.678"));
  // Scores are whole hundredths of a second, cut and not rounded: 125678 ms becomes 12567.
  EXPECT_THAT(Devices.Gamer.Scores, ElementsAre(Pair(LeaderboardId[0], 12567)));

  Start();
  EXPECT_TRUE(GameData::World1Completed);
  EXPECT_FALSE(GameData::World2Completed || GameData::NoRetryWorld || GameData::ThreeStarWorld);
  Open<WorldSelectScreen>(0);
  const DrawnFrame table = Look();
  EXPECT_THAT(table.Text, StartsWith("Besttime02:05.678Not"));
  // 125.678 s lies between the limits of 120 s and 170 s, hence two stars.
  EXPECT_EQ(table.PlacesOf(AssetLoader::FullStarTexture).size(), 2u);
}

TEST_F(WorldEnd, EqualTimesAndOldFlagsAreScoredButNotSavedAgain) {
  EXPECT_TRUE(Finish(39, 230s, 0).IsNewRecord);
  EXPECT_TRUE(GameData::World4Completed && GameData::NoRetryWorld && GameData::ThreeStarWorld);

  const int writes = Devices.Documents.WriteCount;
  EXPECT_FALSE(Finish(39, 230s, 0).IsNewRecord);
  // An equal time is no record and every flag is already set, so nothing is written, yet the score
  // is still sent.
  EXPECT_EQ(Devices.Documents.WriteCount, writes);
  EXPECT_EQ(Devices.Gamer.Scores.size(), 2u);
  // Well past the moment when a badge would have appeared, so its absence means something.
  RunFor(6s);
  EXPECT_FALSE(Look().Shows(AssetLoader::NewRecordTexture));

  Devices.Gamer.SignedIn = false;
  EXPECT_TRUE(Finish(39, 230s - Tick, 0).IsNewRecord);
  // One tick faster is a record even when signed out, but no score is sent.
  EXPECT_EQ(Devices.Gamer.Scores.size(), 2u);
}

TEST_F(WorldEnd, StarsLandOneByOneAndThenTheBadge) {
  Start();
  // Started so that the first row can show the result screen stopping it. The result song follows
  // by 1.95 s.
  AudioManager::PlaySong(AudioManager::GameplaySong);
  Show<WorldResultScreen>(19, TimeSpan(150s), 1);

  // Each row gives the state at a time since the start. A star is drawn before its impact sounds:
  // by 2.25 s there is one star and no impact, by 2.55 s one of each.
  const struct {
    TimeSpan At;
    SoundState Song;
    std::size_t Stars;
    int Impacts;
    bool Badge;
    int RecordSounds;
  } timeline[] = {
      {1450ms, SoundState::Stopped, 0, 0, false, 0}, {1950ms, SoundState::Playing, 0, 0, false, 0},
      {2250ms, SoundState::Playing, 1, 0, false, 0}, {2550ms, SoundState::Playing, 1, 1, false, 0},
      {3850ms, SoundState::Playing, 2, 2, false, 0}, {4150ms, SoundState::Playing, 2, 2, true, 0},
      {6000ms, SoundState::Playing, 2, 2, true, 1},
  };
  for (const auto& moment : timeline) {
    SCOPED_TRACE(TotalSeconds(moment.At));
    // Runs only the difference, as Look has already used up a frame in the previous round.
    RunFor(moment.At - GetGame().TotalTime());
    const DrawnFrame frame = Look();
    EXPECT_EQ(SongState(), moment.Song);
    EXPECT_EQ(frame.PlacesOf(AssetLoader::FullStarTexture).size(), moment.Stars);
    EXPECT_EQ(TimesPlayed(ImpactSound), moment.Impacts);
    EXPECT_EQ(frame.Shows(AssetLoader::NewRecordTexture), moment.Badge);
    EXPECT_EQ(TimesPlayed(RecordSound), moment.RecordSounds);
  }
  EXPECT_EQ(Devices.Audio.Songs().CurrentSong.Name, AudioManager::ResultSong.Name);
  // By the last moment the badge has settled at its natural width.
  EXPECT_EQ(PlaceOf(AssetLoader::NewRecordTexture).Width, AssetLoader::NewRecordTexture.Width);
}

TEST_F(WorldEnd, TheRateButtonGivesWayToTheRetryCount) {
  Finish(9, 100s, 37);
  // Noted first, because the button is gone after one tap. The second tap hits the same place and
  // must open nothing.
  const Rectangle rate = PlaceOf(AssetLoader::RateButtonTexture);
  Tap(rate);
  Tap(rate);
  EXPECT_THAT(Devices.LinkOpener.Opened, ElementsAre(StoreRatingUrl));
  EXPECT_THAT(Look().Text, testing::EndsWith("37"));
  EXPECT_EQ(Devices.Input.Targets.Buttons.size(), 2u);

  Start();
  Finish(9, 100s, 37);
  // The rating was saved, so after a new start the button is not offered at all.
  EXPECT_FALSE(Look().Shows(AssetLoader::RateButtonTexture));
}

TEST_F(WorldEnd, ContinueLeadsToTheNextWorldsCard) {
  Finish(19, 100s, 1);
  TapOn(AssetLoader::LeaderboardButtonTexture);
  EXPECT_THAT(Devices.Gamer.LeaderboardViews, ElementsAre(LeaderboardId[1]));
  RunFor(2s);

  TapOn(AssetLoader::ContinueButtonTexture);
  ASSERT_TRUE(Reaches<WorldSelectScreen>());
  // Level 19 ends world index 1, so the table opens on index 2.
  EXPECT_EQ(PageFlipPanel::Tracker.CurrentPage, 2);
  EXPECT_EQ(SongState(), SoundState::Stopped);
  EXPECT_THAT(Devices.Usage.ScreenViews, ElementsAre(WorldResultViewName, WorldTableViewName));
}

TEST_F(WorldEnd, TheLastWorldsEarnLittleAndLeadToTheLastPage) {
  for (const auto& [levelIndex, stars] : {std::pair{69, 3}, {79, 0}}) {
    // Copied, because the screen that owns the result is left before the loop ends.
    const WorldResult result = Finish(levelIndex, 29s, 1);
    EXPECT_EQ(result.StarCount, stars);
    EXPECT_EQ(result.IsNewRecord, stars > 0);
    TapOn(AssetLoader::LeaderboardButtonTexture);
    RunFor(6s);

    PressBack();
    ASSERT_TRUE(Reaches<WorldSelectScreen>());
    // From level 69 this is the next world's page. After 79 there is no further world, so the
    // table stays on the last page.
    EXPECT_EQ(PageFlipPanel::Tracker.CurrentPage, 7);
  }
  // The three stars earned on level 69 do not count towards this flag, and neither world sends a
  // score or opens a leaderboard.
  EXPECT_FALSE(GameData::ThreeStarWorld);
  EXPECT_TRUE(Devices.Gamer.Scores.empty());
  EXPECT_TRUE(Devices.Gamer.LeaderboardViews.empty());
  EXPECT_TRUE(Devices.AlertViews.Shown.empty());
}

}  // namespace
}  // namespace tarn
