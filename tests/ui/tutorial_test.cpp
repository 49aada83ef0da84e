/*
 * Plays the tutorial's three pages and watches the demonstration on each: running by tilt, jumping
 * by touch, and collecting. The helpers wait for the screen to be active before they tap, then
 * read the runner's place and clip straight from the demonstration. Later tests cover the ways
 * out, and what each leaves saved for the next launch.
 */
#include <algorithm>

#include "shell/data/game_data.h"
#include "support/game_fixture.h"
#include "ui/screens/loading_screen.h"
#include "ui/screens/tutorial_screen.h"

namespace tarn {
namespace {

class TutorialTest : public GameFixture {
 protected:
  // The pointer is borrowed. Once the tutorial has closed, the helpers below must not be used; ask
  // Find instead.
  void Open(bool fromHelp = true) { screen_ = &Show<TutorialScreen>(1, fromHelp); }

  void TapButton(int index) {
    RunUntil([&] { return screen_->Phase == ScreenPhase::Active; });
    Tap(screen_->GetTouchTargets().Buttons[index]);
  }
  void TapNext() { TapButton(0); }
  void TapBack() { TapButton(1); }

  TutorialPage Page() const { return screen_->Page(); }
  const TutorialDemonstration& Demo() const { return screen_->Demonstration(); }
  Vector2 Feet() const { return Demo().Runner().Position; }
  std::string_view Clip() const { return Demo().Runner().Animator().Animation()->Name(); }

 private:
  TutorialScreen* screen_ = nullptr;
};

TEST_F(TutorialTest, TheRunnerFollowsTheTiltToAndFroAndNeverLeavesTheFloor) {
  Open();
  // The steps add up: standing at 1.4 s, tilted right at 2.5 s, level at 4.4 s far to the right,
  // tilted left at 5.4 s, and back near the start at 6.4 s.
  RunFor(1400ms);
  EXPECT_EQ(Feet(), Vector2(720, 519));
  RunFor(1100ms);
  EXPECT_NEAR(Demo().TiltAngle(), 0.15f, 0.001f);
  RunFor(1900ms);
  EXPECT_EQ(Demo().TiltAngle(), 0);
  EXPECT_GT(Feet().x, 1045);
  RunFor(1000ms);
  EXPECT_EQ(Demo().TiltAngle(), -0.15f);
  RunFor(1000ms);
  EXPECT_LT(Feet().x, 750);

  const auto hasStrayed = [&] {
    // The floor is at y = 519 exactly, and the runner's side, 20 right of its feet, may touch the
    // wall but not enter it.
    return Feet().y != 519 || Feet().x + 20 > TutorialDemonstration::WallBar.Left();
  };
  // False means that the full 60 s went by without the runner straying.
  EXPECT_FALSE(RunUntil(hasStrayed, 60s));
}

TEST_F(TutorialTest, TheRunnerJumpsOnceEachTimeTheFingerPresses) {
  Open();
  TapNext();
  for (int cycle = 0; cycle < 3; ++cycle) {
    // Catches the first frame off the resting place. The finger must be down at that moment, about
    // 45 above its own rest.
    ASSERT_TRUE(RunUntil([&] { return Feet() != Vector2(890, 519); }));
    EXPECT_TRUE(Demo().FingerDown());
    EXPECT_NEAR(Demo().FingerOffset(), -45, 0.5f);
    // Long enough to land and lift the finger, yet short of the next jump, so each cycle holds one
    // jump.
    RunFor(2100ms);
    EXPECT_EQ(Feet(), Vector2(890, 519));
    EXPECT_EQ(Demo().FingerOffset(), 0);
  }
}

TEST_F(TutorialTest, BothCollectiblesBurstIntoSparklesThatStayInTheRoom) {
  Open();
  TapNext();
  TapNext();
  const Emitter& sparkles = Demo().SparkleEffect().Emitters[0];
  const auto hasEscaped = [](const ParticleRecord& sparkle) {
    const Point at = Truncate(sparkle.Position);
    // The floor is narrowed by 10 at each end, so a sparkle at its very ends does not count as
    // escaped.
    return sparkle.Active && (TutorialDemonstration::FloorBar.Inflated(-10, 0).Contains(at) ||
                              TutorialDemonstration::WallBar.Contains(at));
  };
  for (int cycle = 0; cycle < 2; ++cycle) {
    EXPECT_EQ(Clip(), "entrance");
    EXPECT_EQ(Feet().x, 740);
    ASSERT_TRUE(RunUntil([&] { return Clip() == "celebrate"; }, 6s));
    // Two collectibles with 15 sparkles each, all alive as the celebration starts.
    EXPECT_EQ(sparkles.ActiveCount(), 2 * 15);
    // The condition doubles as a check on every frame, until the clip changes and the next cycle
    // can begin.
    ASSERT_TRUE(RunUntil([&] {
      EXPECT_TRUE(std::ranges::none_of(sparkles.Particles(), hasEscaped));
      return Clip() != "celebrate";
    }));
  }
}

TEST_F(TutorialTest, GoingBackPastTheFirstPageLeavesItStillToBeSeen) {
  Open(/*fromHelp=*/false);
  TapNext();
  TapNext();
  TapBack();
  EXPECT_EQ(Feet().x, 890);
  // The back key turns the page but leaves the runner at 890, the jumping page's start.
  PressBack();
  EXPECT_EQ(Page(), TutorialPage::Running);
  EXPECT_EQ(Feet().x, 890) << "only the buttons restart the demonstration";
  TapBack();
  EXPECT_EQ(Find<TutorialScreen>(), nullptr);
  // Leaving by the first page is not finishing, so the intro is still due.
  EXPECT_TRUE(GameData::ShowIntro);
  EXPECT_TRUE(GameData::PageGatedAnimations);
  EXPECT_FALSE(GameData::AnimateOutsidePlay);
}

TEST_F(TutorialTest, BackDuringTheCelebrationBringsTheRunnerBack) {
  Open();
  TapNext();
  TapNext();
  ASSERT_TRUE(RunUntil([&] { return Clip() == "celebrate"; }, 6s));
  PressBack();
  EXPECT_EQ(Page(), TutorialPage::Jumping);
  EXPECT_NE(Clip(), "celebrate");
}

TEST_F(TutorialTest, FinishingIsRememberedAndStartsPlayOnlyOnAFirstPlay) {
  for (const bool fromHelp : {true, false}) {
    // Without this the second pass would start with the first one's saved progress.
    Devices.Documents.Files.clear();
    Start();
    Open(fromHelp);
    for (int page = 1; page <= 3; ++page) TapNext();
    EXPECT_EQ(Find<TutorialScreen>(), nullptr);
    // From help, the tutorial just closes. On a first play a loading screen follows it.
    EXPECT_EQ(Find<LoadingScreen>() == nullptr, fromHelp);
    EXPECT_FALSE(GameData::AnimateOutsidePlay);
    Launch();
    EXPECT_FALSE(GameData::ShowIntro);
  }
}

}  // namespace
}  // namespace tarn
