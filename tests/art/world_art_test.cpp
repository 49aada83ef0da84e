/*
 * Checks the baked textures of the levels against the tables of cells that the game draws from.
 * Every shared texture must have its declared size, and the cells listed for a sheet must hold
 * paint without overlapping. Further tests ask for full opacity where something has to be covered,
 * and for trap pictures that stand tall just in their deadly states.
 */
#include <gtest/gtest.h>

#include <vector>

#include "art/baked_picture.h"
#include "shell/art/enemy_art.h"
#include "shell/art/fixture_art.h"
#include "shell/art/hazard_art.h"
#include "shell/art/platform_art.h"
#include "shell/art/tile_art.h"
#include "shell/art/trap_art.h"
#include "shell/asset_loader.h"

namespace tarn {
namespace {

using namespace EnemyArt;
using namespace FixtureArt;
using namespace HazardArt;
using namespace PlatformArt;
using namespace TileArt;

using Cells = std::vector<Rectangle>;

// Takes rectangles and lists of them.
Cells Join(const auto&... parts) {
  // A part with a begin() member is taken as a list, anything else as one rectangle. The fold adds
  // the parts in the order of the arguments.
  Cells cells;
  const auto add = [&](const auto& part) {
    if constexpr (requires { part.begin(); }) {
      for (const Rectangle& cell : part) cells.push_back(cell);
    } else {
      cells.push_back(part);
    }
  };
  (add(parts), ...);
  return cells;
}

// Lays the frames of an animation side by side, each moved by its own width: three frames from a
// cell at X 10, 32 wide, start at 10, 42 and 74.
Cells Frames(int count, std::initializer_list<Rectangle> firstFrames) {
  Cells cells;
  for (const Rectangle& first : firstFrames) {
    for (int frame = 0; frame < count; ++frame)
      cells.push_back(first.Moved(frame * first.Width, 0));
  }
  return cells;
}

// Used for the overlap test and for the opacity test. Whatever is added here must therefore be
// fully opaque, which is why Fan is joined separately.
Cells WallCells() {
  return Join(WallPanels, HorizontalPipe, VerticalPipe, PipeValve, Vent, GaugePanel, Window, Girder,
              FanHousing);
}

void ExpectPaintedApart(std::string_view name, const Cells& cells) {
  const BakedPicture sheet(name);
  for (const Rectangle& cell : cells) {
    SCOPED_TRACE(testing::Message() << name << " at " << cell.X << ", " << cell.Y);
    // Any alpha above 0 counts here. A cell of 32 by 32 pixels needs at least 21 of them.
    EXPECT_GT(sheet.Coverage(cell), 0.02f);
    // A cell is told from the others by its address, not its value, so a rectangle that is listed
    // twice is reported as overlapping.
    for (const Rectangle& other : cells) EXPECT_TRUE(&other == &cell || !other.Intersects(cell));
  }
}

TEST(BakedArt, EverySharedTextureHasItsSizeAndSomePaint) {
  SharedTexture::ForEach([](const Picture& picture) {
    const BakedPicture baked(picture.Name);
    // A failed ASSERT leaves just this lambda, so the remaining pictures are still checked.
    ASSERT_EQ(baked.Bounds(), picture.Bounds()) << picture.Name;
    // The blank frame must have the right size but may be without paint.
    if (&picture == &AssetLoader::BlankFrame) return;
    EXPECT_GT(baked.Coverage(baked.Bounds()), 0) << picture.Name;
  });
}

TEST(BakedArt, EveryCellOfTheLevelSheetsIsPaintedAndOverlapsNoOther) {
  ExpectPaintedApart(AssetLoader::LayerSheet.Name, Join(WallCells(), Fan));
  ExpectPaintedApart(AssetLoader::ShadeSheet.Name,
                     Join(ViewShade, TubeLight, DimTubeLight, ShadeLight, FanLight));
  // The belts are listed by their first frames, and Frames adds the rest, so a later frame that
  // runs into another cell is noticed as well.
  ExpectPaintedApart(
      AssetLoader::TileSheet.Name,
      Join(Solid, SteepRise, SteepFall, GentleRiseLower, GentleRiseUpper, GentleFallLower,
           GentleFallUpper, OneWay, CrossEmitter, PairEmitter, PatrolEmitter, PulseEmitterOn,
           PulseEmitterOff, Beams, BeamGlow,
           Frames(BeltFrameCount, {HangingBelt.Middle, HangingBelt.Exit, HangingBelt.Entry,
                                   BeddedBelt.Middle, BeddedBelt.Exit, BeddedBelt.Entry})));
  ExpectPaintedApart(
      AssetLoader::EntitySheet.Name,
      Join(SmallChargerBodies, SmallChargerEye, MediumChargerBodies, MediumChargerEye,
           LargeChargerBodies, LargeChargerEye, LargeChargerBar, PatrollerBodies, PatrollerTop,
           PatrollerFacing, CrawlerBlades, CeilingSpikes, FloorSpikes, Bar,
           Frames(SlabFrameCount, {WideSlab, NarrowSlab})));
  ExpectPaintedApart(AssetLoader::HazardSheet.Name,
                     Join(SmallBlades, MediumBlades, LargeBlades, Hub, SmallArm.Source,
                          LargeArm.Source, WallFront, FloorFront, TurretBases, TurretBarrel));
  ExpectPaintedApart(AssetLoader::ObjectSheet.Name,
                     Join(Link, TubeLamp, ShadeLamp, Fittings, LowPad.Idle, LowPad.Triggered,
                          HighPad.Idle, HighPad.Triggered));
}

TEST(BakedArt, WhatMustHideThingsIsOpaque) {
  const BakedPicture wall(AssetLoader::LayerSheet.Name);
  for (const Rectangle& cell : WallCells())
    EXPECT_TRUE(wall.IsOpaque(cell)) << cell.X << ", " << cell.Y;
  EXPECT_TRUE(BakedPicture(AssetLoader::TileSheet.Name).IsOpaque(Solid));
  // Two columns of three rows, from the row above Fill.Y to the row below it. A sample blended
  // between Fill.Y and either neighbour thus stays opaque.
  EXPECT_TRUE(BakedPicture(AssetLoader::HazardSheet.Name).IsOpaque({Fill.X, Fill.Y - 1, 2, 3}));

  // Blood has to pass the level's alpha test.
  EXPECT_TRUE(BakedPicture(AssetLoader::BloodTexture.Name).IsOpaque({30, 30, 4, 4}));
}

TEST(BakedArt, ATrapFillsItsCellOnlyWhileItKills) {
  using namespace TrapArt;
  for (const std::string_view set : Sets) {
    // Looks at the top 18 rows of a strip's last frame, the state in which the animation ends.
    // With 4 frames that one starts at 3 * FrameWidth; with a single frame, at 0.
    const auto standsTall = [&](const Strip& strip) {
      const Rectangle topOfLastFrame{(strip.FrameCount - 1) * FrameWidth, 0, FrameWidth, 18};
      return BakedPicture(AssetName(set, strip)).Coverage(topOfLastFrame, 200) > 0.05f;
    };
    // The warning before deactivation belongs here because the trap is still up when it ends.
    for (const Strip& strip : {DeadlyStill, Activate, DeactivateWarning}) {
      EXPECT_TRUE(standsTall(strip)) << AssetName(set, strip);
    }
    // Likewise, the warning before activation must end with the trap still down; only Activate
    // raises it.
    for (const Strip& strip : {SafeStill, Deactivate, ActivateWarning}) {
      EXPECT_FALSE(standsTall(strip)) << AssetName(set, strip);
    }
  }
}

}  // namespace
}  // namespace tarn
