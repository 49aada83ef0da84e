/*
 * Checks the runner's baked sheets against the clip and ragdoll tables that say where each cell
 * lies. Cells are measured by the share of their pixels above some alpha, which catches empty, cut
 * off or misplaced paint. Joins between clips are judged by laying two frames over each other at
 * the feet and comparing their outlines.
 */
#include <gtest/gtest.h>

#include "art/baked_picture.h"
#include "shell/art/ragdoll_art.h"
#include "shell/art/runner_clips.h"

namespace tarn {
namespace {

using namespace RunnerClips;

// Coverage counts alpha above this, so 201 and up. Frame::IsSolid is stricter and takes only 255.
constexpr int Solid = 200;  // alpha

// One frame of a clip, measured from the runner's feet as it is drawn.
class Frame {
 public:
  // The cell's centre less the draw offset is the point of the sheet that falls on the feet: a
  // cell at X 100, 80 wide, with an offset of 5 has them at 135. Frames with different cells or
  // offsets can thus be compared. Each Frame loads its sheet anew.
  Frame(const ClipLayout& clip, int index) : sheet_(clip.Sheet->Name) {
    const Rectangle cell = clip.FrameBounds(index);
    feet_ = {cell.X + cell.Width / 2 - clip.DrawOffset.X,
             cell.Y + cell.Height / 2 - clip.DrawOffset.Y};
  }

  // The pixels that are solid in only one of the frames, as a share of those solid in either.
  float DifferenceFrom(const Frame& other) const {
    // The window is 100 by 100 pixels, centred on the feet and ending just above them. It must lie
    // within both sheets, or reading a pixel throws.
    int inOne = 0;
    int inEither = 0;
    for (int y = -100; y < 0; ++y) {
      for (int x = -50; x < 50; ++x) {
        inOne += IsSolid(x, y) != other.IsSolid(x, y);
        inEither += IsSolid(x, y) || other.IsSolid(x, y);
      }
    }
    // With 300 pixels solid in one frame only and 1000 in either, this is 0.3. Two empty frames
    // give NaN, which fails the caller's comparison too.
    return static_cast<float>(inOne) / inEither;
  }

 private:
  bool IsSolid(int x, int y) const { return sheet_.IsOpaque({feet_.X + x, feet_.Y + y, 1, 1}); }

  BakedPicture sheet_;
  Point feet_;
};

TEST(RunnerArt, EveryFrameIsPaintedAndKeepsClearOfItsEdges) {
  for (const ClipLayout* clip : All) {
    const BakedPicture sheet(clip->Sheet->Name);
    for (int index = 0; index < clip->FrameCount; ++index) {
      SCOPED_TRACE(testing::Message() << clip->Name << ", frame " << index);
      const Rectangle cell = clip->FrameBounds(index);
      // The placeholder has to be free of solid paint, all others need some. It is recognised by
      // its address.
      EXPECT_EQ(sheet.Coverage(cell, Solid) > 0, clip != &Placeholder);

      // The outermost pixels are always wiped, so paint in the next ones has been cut off.
      EXPECT_EQ(sheet.Coverage({cell.X, cell.Y, cell.Width, 2}), 0);
      EXPECT_EQ(sheet.Coverage({cell.X, cell.Y, 2, cell.Height}), 0);
      EXPECT_EQ(sheet.Coverage({cell.Right() - 2, cell.Y, 2, cell.Height}), 0);
      // Just one row here, as the row above it is where standing feet are painted.
      EXPECT_EQ(sheet.Coverage({cell.X, cell.Bottom() - 1, cell.Width, 1}), 0);
    }
  }
}

TEST(RunnerArt, AStandingRunnerHasItsFeetOnTheGround) {
  const BakedPicture sheet(RunnerAssets::PlayerSheet.Name);
  for (const ClipLayout* clip : {&Idle, &IdleVariation1, &IdleVariation2, &StopRunning, &Land}) {
    for (int index = 0; index < clip->FrameCount; ++index) {
      const Rectangle cell = clip->FrameBounds(index);
      // The lowest row that may hold paint. In a cell 80 wide, at least 5 of its pixels must be
      // solid.
      EXPECT_GT(sheet.Coverage({cell.X, cell.Bottom() - 2, cell.Width, 1}, Solid), 0.05f)
          << clip->Name << ", frame " << index;
    }
  }
}

TEST(RunnerArt, AClipEndsWhereTheNextBegins) {
  struct Join {
    const ClipLayout& From;
    const ClipLayout& To;
  };
  // Run needs its namespace, since inside a test the plain name finds a member of testing::Test.
  // Idle is joined to itself because it loops.
  const Join joins[] = {
      {Entrance, Idle},           {Idle, Idle},           {Idle, IdleVariation1},
      {Idle, IdleVariation2},     {Idle, IdleVariation3}, {IdleVariation1, Idle},
      {IdleVariation2, Idle},     {IdleVariation3, Idle}, {StartRunning, RunnerClips::Run},
      {Airborne, Fall},           {LeaveGround, Fall},    {Land, Idle},
      {World1Demonstration, Idle}};
  for (const auto& [from, to] : joins) {
    // The last frame of one clip against the first of the next.
    EXPECT_LT(Frame(from, from.FrameCount - 1).DifferenceFrom(Frame(to, 0)), 0.35f)
        << from.Name << " into " << to.Name;
  }
}

TEST(RunnerArt, EveryPieceOfTheRagdollIsPainted) {
  using namespace RagdollArt;
  const BakedPicture sheet(RunnerAssets::RagdollSheet.Name);
  for (const Rectangle& cell :
       {Head, Torso, UpperArm, Forearm, Hand, Limb, Thigh, Shin, Foot, CutUpperArm, CutUpperArm2,
        CutThigh, CutLowerTorso, Waist, Chip, HalfHead, HalfUpperTorso, HalfLowerTorso}) {
    EXPECT_GT(sheet.Coverage(cell, Solid), 0.15f) << cell.X << ", " << cell.Y;
  }
}

}  // namespace
}  // namespace tarn
