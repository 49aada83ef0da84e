/*
 * Checks which frame a clip shows after a given time, where it is drawn, and when its clock stands
 * still. AnimationPlayback plays evenly spaced strips, and ActorAnimator plays the runner's clips
 * by their layouts. Tests play a clip, then draw it with an elapsed time, since drawing is what
 * advances it. Flags in GameData, shared by both players, decide whether that time counts.
 */
#include <gmock/gmock.h>

#include "shell/animation/actor_animation.h"
#include "shell/animation/sprite_animation.h"
#include "shell/data/game_data.h"
#include "support/game_fixture.h"

namespace tarn {
namespace {

using testing::ElementsAre;

class Animation : public GameFixture {
 protected:
  NullTexture Sheet{512, 128};
  SpriteQuad LastDrawn;

  Animation() {
    Start();
    GameData::IsPlaying = true;
    // Keeps the last quad of each draw call, so LastDrawn is to be read after InBatch has ended
    // its batch.
    Devices.Graphics.OnDraw = [this](auto&, auto quads) { LastDrawn = quads.back(); };
  }

  template <typename Draw>
  void InBatch(Draw draw) {
    Director().GetSpriteBatch().Begin();
    draw(Director().GetSpriteBatch());
    Director().GetSpriteBatch().End();
  }

  // Returns the frame shown.
  template <typename Player>
  int DrawAfter(TimeSpan elapsed, Player& player) {
    InBatch([&](SpriteBatch& batch) { player.Draw({.Elapsed = elapsed}, batch, {300, 300}); });
    return player.FrameIndex();
  }
};

TEST_F(Animation, AStripStepsOnlyPastItsFrameTimeAndRunsOnWhenPlayedAgain) {
  // Four frames of 64 x 48 px, the first at (128, 48) on the sheet, for 0.25 s each.
  const SpriteAnimation strip(Sheet, 0.25f, true, 64, 48, 128, 48, 4);
  const SpriteAnimation other = strip;
  AnimationPlayback playback;
  EXPECT_THROW(playback.Draw({}, Director().GetSpriteBatch(), {}), std::logic_error);

  playback.Play(strip);
  // Exactly one frame time is not yet past it, so the first frame stays.
  EXPECT_EQ(DrawAfter(250ms, playback), 0);
  playback.Play(strip);
  // Playing the same strip again keeps its clock: 250 + 300 = 550 ms, which is past two frame
  // times. Frame 2 starts at 128 + 2 * 64 = 256 px.
  EXPECT_EQ(DrawAfter(300ms, playback), 2);
  EXPECT_EQ(LastDrawn.Corners[0].TexCoord, Vector2(256.0f / 512, 48.0f / 128));
  // The position given is the middle of the frame's bottom edge.
  EXPECT_EQ(LastDrawn.Corners[0].Position, Vector2(300 - 32, 300 - 48));
  playback.Play(other);
  // An equal copy is still another clip and starts over. Had the 50 ms left from before been kept,
  // 290 ms would show frame 1.
  EXPECT_EQ(DrawAfter(240ms, playback), 0);
}

TEST_F(Animation, StripsLoopOrHoldInEitherDirection) {
  const auto frames = [&](bool isLooping, bool isReversed) {
    const SpriteAnimation strip(Sheet, 0.1f, isLooping, 3);
    AnimationPlayback playback;
    isReversed ? playback.PlayReversed(strip) : playback.PlayCentered(strip);
    // The first draw stops halfway through a frame, so the later steps of 100 ms stay clear of the
    // frame boundaries.
    std::vector<int> shown{DrawAfter(50ms, playback)};
    while (shown.size() < 5) shown.push_back(DrawAfter(100ms, playback));
    return shown;
  };
  EXPECT_THAT(frames(true, false), ElementsAre(0, 1, 2, 0, 1));
  EXPECT_THAT(frames(false, false), ElementsAre(0, 1, 2, 2, 2));
  EXPECT_THAT(frames(true, true), ElementsAre(2, 1, 0, 2, 1));
  EXPECT_THAT(frames(false, true), ElementsAre(2, 1, 0, 0, 0));
}

TEST_F(Animation, TheGatesDecideWhetherTimePasses) {
  // During play, a freeze or a hold stops the clock whatever OutsidePlay says. Outside play,
  // OutsidePlay alone decides, and the last row moves although it is both frozen and held.
  const struct {
    bool Playing, Frozen, Held, OutsidePlay, Moves;
  } cases[]{
      {true, false, false, false, true}, {true, true, false, true, false},
      {true, false, true, true, false},  {false, false, false, false, false},
      {false, true, true, true, true},
  };
  const SpriteAnimation strip(Sheet, 0.1f, true, 4);
  for (const auto& test : cases) {
    GameData::IsPlaying = test.Playing;
    GameData::LevelEventFreeze = test.Frozen;
    GameData::AnimateOutsidePlay = test.OutsidePlay;
    AnimationPlayback playback;
    playback.Play(strip);
    InBatch([&](SpriteBatch& batch) {
      playback.DrawHeld({.Elapsed = 150ms}, batch, {}, SpriteEffects::None, test.Held);
    });
    EXPECT_EQ(playback.FrameIndex(), test.Moves ? 1 : 0) << "case " << &test - cases;
  }
}

TEST_F(Animation, ACardsClipsMoveOnlyOnItsPage) {
  GameData::IsPlaying = false;
  GameData::PageGatedAnimations = true;
  const SpriteAnimation strip(Sheet, 0.1f, true, 4, Page0ClipName);
  const ActorAnimation clip(RunnerClips::World4Demonstration);
  AnimationPlayback playback;
  ActorAnimator animator;
  playback.Play(strip);
  animator.Play(clip);

  // The strip belongs to page 0 and the runner's clip to page 3; page 2 has neither. Each shows
  // frame 0 again once its page is left, so the pages' order matters.
  for (const int page : {0, 3, 2}) {
    GameData::MenuPageIndex = page;
    EXPECT_EQ(DrawAfter(150ms, playback), page == 0 ? 1 : 0);
    EXPECT_EQ(DrawAfter(150ms, animator), page == 3 ? 2 : 0);
  }
}

TEST_F(Animation, AScaledStripIsCentredOutsidePlay) {
  GameData::IsPlaying = false;
  GameData::AnimateOutsidePlay = true;
  const SpriteAnimation strip(Sheet, 0.1f, true, 4);
  AnimationPlayback playback;
  playback.Play(strip);
  InBatch([&](auto& batch) { playback.DrawScaled({}, batch, {300, 300}, SpriteEffects::None, 2); });
  // A frame is 512 / 4 = 128 px wide and 256 px at scale 2, so its corner lies 128 px from the
  // centre both ways.
  EXPECT_EQ(LastDrawn.Corners[0].Position, Vector2(300 - 128));
}

TEST_F(Animation, TheRunnerIsDrawnFromItsClipsLayout) {
  const ActorAnimation entrance(RunnerClips::Entrance);
  const ActorAnimation unknown(Sheet, 0.1f, true, 5, 100, 100, "unknown");
  ActorAnimator animator;
  animator.Play(entrance);
  EXPECT_EQ(DrawAfter(1350ms, animator), 20);
  // Frame 20 is the third cell of the third row, with nine cells of 220 x 160 px to a row.
  EXPECT_EQ(animator.SourceRect(), (Rectangle{440, 320, 220, 160}));
  // The cell's centre is moved by (11, -54) from the position, and half a cell is then taken off.
  EXPECT_EQ(LastDrawn.Corners[0].Position, Vector2(300 + 11 - 110, 300 - 54 - 80));

  animator.Play(unknown);
  DrawAfter(0ms, animator);
  // A clip with a name that has no layout leaves the previous source rectangle in place.
  EXPECT_EQ(animator.SourceRect(), (Rectangle{440, 320, 220, 160}));
}

TEST(RunnerClips, RunsJoinAtTheRightFramesAndStayOnTheirSheets) {
  using namespace RunnerClips;
  EXPECT_EQ(Idle.FrameBounds(30).Location(), (Point{1000, 100}));
  // The run of cells goes on at the left of the next row: frame 3 is the last cell of its row and
  // frame 4 the first of the next.
  EXPECT_EQ(StartRunning.FrameBounds(3).Location(), (Point{1900, 700}));
  EXPECT_EQ(StartRunning.FrameBounds(4).Location(), (Point{0, 800}));
  EXPECT_EQ(World4Demonstration.FrameBounds(70).Location(), (Point{1900, 400}));
  EXPECT_EQ(World4Demonstration.FrameBounds(71).Location(), (Point{0, 500}));

  for (const ClipLayout* clip : All) {
    for (int frame = 0; frame < clip->FrameCount; ++frame) {
      const Rectangle cell = clip->FrameBounds(frame);
      EXPECT_TRUE(cell.Right() <= clip->Sheet->Width && cell.Bottom() <= clip->Sheet->Height)
          << clip->Name << " " << frame;
    }
  }
}

}  // namespace
}  // namespace tarn
