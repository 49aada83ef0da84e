/*
 * Records a finished world and shows what it earned. The constructor has the result saved before
 * anything is drawn, and the ceremony, the score report and the painting work from result_.
 * LoadContent sends the score and stops the song; Update runs the ceremony and starts the result
 * song after a pause. Back and the continue button both leave through ReturnToWorldTable.
 */
#include "ui/screens/world_result_screen.h"

#include <algorithm>

#include "shell/audio/audio_manager.h"
#include "shell/data/game_data.h"
#include "shell/text/time_text.h"
#include "shell/worlds.h"
#include "ui/controls/flick_tracker.h"
#include "ui/screens/outside_links.h"
#include "ui/screens/screen_flow.h"
#include "ui/screens/view_names.h"

namespace tarn {
namespace {

constexpr TimeSpan GlitchDelay = 8s;
constexpr TimeSpan SongDelay = 1500ms;  // leaves room for the fanfare of the finished world

// px
constexpr Point WorldPictureTopCentre{642, 216};
constexpr int TimeCaptionTop = 474;
constexpr int TimeTop = 502;
constexpr int RatingTop = 566;
constexpr Vector2 RateCaptionPosition{100, 510};
constexpr Point RetryLabelPosition{110, 592};
constexpr int RetryTextShift = 13;  // from the label's middle
constexpr int RetryTextTop = 635;

constexpr Color RetryTextColor{178, 45, 45, 255};
constexpr ButtonLook RateLook{AssetLoader::RateButtonTexture,
                              AssetLoader::RateButtonPressedTexture};

}  // namespace

// Building the screen saves the record and the flags, so build it once for each finished world.
// The index is divided as it stands, without the intro screen's added one: with ten levels to a
// world, 9 gives world 0. In the class, result_ has to be declared before ceremony_, which is
// built from it.
WorldResultScreen::WorldResultScreen(int levelIndex, TimeSpan worldTime, int retryCount)
    : CanvasScreen(GlitchDelay),
      result_(RecordWorldEnd(levelIndex / LevelsPerWorld, worldTime, retryCount)),
      ceremony_(result_.StarCount, result_.IsNewRecord),
      retryText_(std::to_string(retryCount)),
      continue_(BottomRight(ContinueLook.Normal), [this] { Continue(); }),
      leaderboard_(BottomMiddle(LeaderboardLook.Normal),
                   [this] { OpenLeaderboard(Director->GetPlatform(), result_.World); }),
      rate_(BottomLeft(RateLook.Normal), [this] { Rate(); }) {
  GameData::IsPlaying = false;
  AppendTime(timeText_, worldTime);
  rate_.IsEnabled = !GameData::HasRated;
}

void WorldResultScreen::LoadContent() {
  CanvasScreen::LoadContent();
  ReportScore(Director->GetPlatform().Gamer, result_);
  StopSong();
  SendScreenView(WorldResultViewName);
}

void WorldResultScreen::Update(const GameTime& time, bool otherScreenHasFocus,
                               bool coveredByOtherScreen) {
  CanvasScreen::Update(time, otherScreenHasFocus, coveredByOtherScreen);
  if (!songStarted_ && ceremony_.Elapsed() > SongDelay) {
    if (AudioManager::MusicEnabled) AudioManager::PlaySong(AudioManager::ResultSong);
    // Set even with the music off, so switching it on later does not start the song.
    songStarted_ = true;
  }
  ceremony_.Update(time);
}

void WorldResultScreen::HandleInput(const InputSnapshot& input) {
  if (WasBackPressed(input)) ReturnToWorldTable();
  buttons_.HandleInput(input.Touches, IsFullyShown());
}

void WorldResultScreen::Continue() {
  ReturnToWorldTable();
  SendScreenView(WorldTableViewName);
}

void WorldResultScreen::Rate() {
  OpenStoreRating(Director->GetPlatform());
  // Paint looks at this too: the button and its caption give way to the retry count.
  rate_.IsEnabled = false;
}

void WorldResultScreen::ReturnToWorldTable() {
  // Asks for page World + 1, held at LastPage: world 0 leads to page 1, and the last world to no
  // page beyond the end.
  LoadWorldTable(*this, std::min(result_.World + 1, FlickTracker::LastPage));
  AudioManager::StopAllSounds();
  StopSong();
  GameData::IsPlaying = false;
}

void WorldResultScreen::Paint(ScreenCanvas& canvas, const GameTime&) {
  canvas.DrawBanner(AssetLoader::ResultBannerTexture);
  PaintPanel(canvas);
  ceremony_.DrawStars(canvas.Batch());
  canvas.DrawButton(leaderboard_, LeaderboardLook);
  canvas.DrawButton(continue_, ContinueLook);
  if (rate_.IsEnabled) {
    canvas.DrawButton(rate_, RateLook);
    canvas.Draw(AssetLoader::RateCaptionTexture, RateCaptionPosition);
  } else {
    PaintRetries(canvas);
  }
  // Last, so that the badge lies over the stars and the buttons.
  ceremony_.DrawBadge(canvas.Batch());
}

void WorldResultScreen::PaintPanel(ScreenCanvas& canvas) const {
  canvas.DrawAround(AssetLoader::ResultPanelTexture);
  // A world beyond the end of this table gets the panel without a picture.
  if (result_.World < std::ssize(AssetLoader::ResultWorldTextures)) {
    const SharedTexture& picture = AssetLoader::ResultWorldTextures[result_.World];
    canvas.Draw(picture, HungFrom(picture, WorldPictureTopCentre));
  }
  canvas.DrawCentredAcross(AssetLoader::ResultTimeCaptionTexture, TimeCaptionTop);
  canvas.DrawCentredText(AssetLoader::HudFont, timeText_, TimeTop);
  canvas.DrawCentredText(AssetLoader::MenuFont, RatingText(result_), RatingTop);
}

void WorldResultScreen::PaintRetries(ScreenCanvas& canvas) const {
  const Rectangle label =
      PlacedAt(AssetLoader::RetryLabelTexture, RetryLabelPosition.X, RetryLabelPosition.Y);
  canvas.Draw(AssetLoader::RetryLabelTexture, label);

  const SpriteFont& font = AssetLoader::ResultFont;
  // The text follows the label sideways but not down: its top is fixed at 635, 43 px below the
  // label's.
  const Point topCentre{label.Center().X + RetryTextShift, RetryTextTop};
  // This goes straight to the batch, so the tint is multiplied by the opacity here to make the
  // text fade with the screen.
  canvas.Batch().DrawString(font, retryText_, CentredText(font, retryText_, topCentre),
                            {.Tint = RetryTextColor * Opacity()});
}

}  // namespace tarn
