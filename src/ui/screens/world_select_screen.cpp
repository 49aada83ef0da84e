/*
 * Shows the worlds as cards to flick through and leads on to a world, the tutorial, a leaderboard
 * or back. The constructor fills one entry for each card, and LoadContent builds the card panels
 * from them. Input goes first to a tap on the card, then to the three buttons and the page panel.
 * The page in view is read from PageFlipPanel::Tracker, which is shared and not owned here.
 * GameData::PageGatedAnimations is shared too: it is raised on construction and lowered on the way
 * to a world, to help or back.
 */
#include "ui/screens/world_select_screen.h"

#include "level/play_effects.h"
#include "shell/audio/audio_manager.h"
#include "shell/data/game_data.h"
#include "shell/worlds.h"
#include "ui/controls/page_flip_panel.h"
#include "ui/screens/outside_links.h"
#include "ui/screens/screen_flow.h"
#include "ui/screens/tutorial_screen.h"
#include "ui/screens/view_names.h"

namespace tarn {
namespace {

constexpr TimeSpan GlitchDelay = 8s;
constexpr ButtonLook HelpLook{AssetLoader::HelpButtonTexture,
                              AssetLoader::HelpButtonPressedTexture};

// The ends of the two beams on the fourth card.
constexpr int SparklePage = 3;
constexpr Vector2 SparklePoints[] = {{544, 381}, {544, 316}, {736, 381}, {736, 316}};
constexpr float SparkleLifetime = 0.35f;  // s
constexpr int SparkleBudget = 32;

}  // namespace

WorldSelectScreen::WorldSelectScreen(int startPage)
    : CanvasScreen(GlitchDelay),
      startPage_(startPage),
      back_(BottomLeft(BackLook.Normal), [this] { GoBack(); }),
      leaderboard_(BottomMiddle(LeaderboardLook.Normal), [this] { ShowLeaderboard(); }),
      help_(BottomRight(HelpLook.Normal), [this] { ShowHelp(); }) {
  // Pages count from 0 and world numbers from 1, so page 3 holds world 4 with BestTimes[3]. The
  // pictures and best times need an entry for each card.
  for (int page = 0; page < std::ssize(worlds_); ++page) {
    worlds_[page] = {.WorldNumber = page + 1,
                     .Picture = &AssetLoader::WorldPictureTextures[page],
                     .BestTime = GameData::BestTimes[page]};
  }
  GameData::PageGatedAnimations = true;
}

void WorldSelectScreen::LoadContent() {
  CanvasScreen::LoadContent();
  using enum GestureType;
  SetGestureMask(Tap | DragComplete | Flick | HorizontalDrag);
  // Set before the cards are built, because each card's constructor is given this effect.
  sparkleEffect_ = {LaserSparks(SparkleLifetime, SparkleBudget)};

  auto pages = std::make_unique<PageFlipPanel>(startPage_, Director->GetPlatform().SystemClock);
  for (WorldEntry& world : worlds_) {
    pages->AddChild(std::make_unique<WorldCardPanel>(world, sparkleEffect_));
  }
  Root = std::move(pages);
}

void WorldSelectScreen::Update(const GameTime& time, bool otherScreenHasFocus,
                               bool coveredByOtherScreen) {
  CanvasScreen::Update(time, otherScreenHasFocus, coveredByOtherScreen);
  // While covered, sparks are neither added nor aged, so they stand still until the screen is
  // uncovered.
  if (coveredByOtherScreen) return;

  // The points are fixed places on the screen and do not move with the card, so they fit the beams
  // only while the page rests at offset 0.
  if (GameData::MenuPageIndex == SparklePage && PageFlipPanel::Tracker.PageOffset == 0) {
    for (const Vector2 point : SparklePoints) sparkleEffect_.Trigger(point);
  }
  sparkleEffect_.Update(time.ElapsedSeconds());
}

void WorldSelectScreen::HandleInput(const InputSnapshot& input) {
  // A tap on the card wins over everything else: the buttons are told not to react, and the page
  // panel does not get the input at all. Until the screen is fully shown, neither card nor buttons
  // react, but the page panel still gets its input.
  const bool isCardTapped = IsFullyShown() && WasTapped(input, CardBounds());
  buttons_.HandleInput(input.Touches, IsFullyShown() && !isCardTapped);
  if (isCardTapped) {
    ChooseWorld(PageFlipPanel::Tracker.CurrentPage);
  } else {
    ControlScreen::HandleInput(input);
  }
}

TouchTargets WorldSelectScreen::GetTouchTargets() const {
  return buttons_.Targets({.Buttons = {CardBounds()}, .HasPages = true});
}

void WorldSelectScreen::ChooseWorld(int page) {
  // The later cards can be looked at but not started. With four playable worlds, page 4 (the fifth
  // card) returns here, before the flag or the sound is touched.
  if (page >= PlayableWorldCount) return;
  GameData::PageGatedAnimations = false;
  AudioManager::PlayPressSound();
  // The first world goes by way of the tutorial as long as ShowIntro is set; the others start at
  // once.
  if (page == 0 && GameData::ShowIntro) {
    OpenTutorial(/*fromHelp=*/false);
  } else {
    StartWorld(*this, page);
  }
}

void WorldSelectScreen::OpenTutorial(bool fromHelp) {
  Director->AddScreen(std::make_unique<TutorialScreen>(1, fromHelp), OwnerPlayer);
}

void WorldSelectScreen::GoBack() {
  Close();
  GameData::PageGatedAnimations = false;
  SendScreenView(MainMenuViewName);
}

void WorldSelectScreen::ShowLeaderboard() {
  OpenLeaderboard(Director->GetPlatform(), PageFlipPanel::Tracker.CurrentPage, GameData::ShowAlertB,
                  /*eventValue=*/0);
}

void WorldSelectScreen::ShowHelp() {
  GameData::PageGatedAnimations = false;
  OpenTutorial(/*fromHelp=*/true);
  SendScreenView(TutorialViewName);
}

// The cards are drawn last and shown in the next frame. Their target stays selected, so the
// director's overlay is drawn on to them and reaches the scene by the same way.
void WorldSelectScreen::Draw(const GameTime& time) {
  CanvasScreen::Draw(time);
  DrawControls(time);
}

void WorldSelectScreen::Paint(ScreenCanvas& canvas, const GameTime&) {
  canvas.DrawButton(back_, BackLook);
  canvas.DrawButton(leaderboard_, LeaderboardLook);
  canvas.DrawButton(help_, HelpLook);
  canvas.DrawBanner(AssetLoader::WorldTableBannerTexture);
  // Holds the cards as DrawControls left them in the frame before. Laid on last, they cover the
  // banner and buttons wherever they overlap.
  canvas.Draw(*RenderTarget, Vector2{});
}

void WorldSelectScreen::Present(ScreenCanvas& canvas) { canvas.Present({}, canvas.FadeColor); }

}  // namespace tarn
