/*
 * Checks the control tree without a real screen: how sizes are derived and cached, how children
 * change parents, how panels place them, and what gets drawn where. Box stands in for a real
 * control and records its updates and the offset of each draw. The drawing tests need a started
 * game for its sprite batch and fonts, and draw at an offset of (100, 0) in steps of 20 ms.
 */
#include "shell/data/game_data.h"
#include "ui/controls/label_control.h"
#include "ui/controls/layout_panel.h"
#include "ui/controls/page_flip_panel.h"
#include "ui/controls/picture_control.h"
#include "ui/menu_fixture.h"

namespace tarn {
namespace {

using testing::ElementsAre;

struct Box : UiControl {
  int Updates = 0;
  std::vector<Vector2> DrawnAt;

  void Update(const GameTime&) override { ++Updates; }
  void Draw(UiDrawContext context) override { DrawnAt.push_back(context.Offset); }
};

Box& AddBox(UiControl& parent, Vector2 position, Vector2 size) {
  // The cast holds because the child was created as a Box just here. The parent owns it, so the
  // reference lasts only as long as the child does.
  auto& box = static_cast<Box&>(parent.AddChild(std::make_unique<Box>()));
  box.SetPosition(position);
  box.SetSize(size);
  return box;
}

TEST(UiControl, SizeFollowsTheChildrenUntilOneIsSet) {
  UiControl root;
  UiControl& group = root.AddChild(std::make_unique<UiControl>());
  EXPECT_EQ(root.Size(), Vector2(0, 0));

  Box& box = AddBox(group, {-10, -10}, {4, 4});
  // Size is the children's far edge, position plus size, and is not held at zero: -10 + 4 = -6.
  EXPECT_EQ(root.Size(), Vector2(-6, -6));
  AddBox(group, {-3, 0}, {2, 40});
  box.SetPosition({11, 20});
  // Each axis takes its own maximum: the moved box reaches 11 + 4 = 15 across, the other 0 + 40 =
  // 40 down.
  EXPECT_EQ(root.Size(), Vector2(15, 40));

  group.SetSize({7, 7});
  EXPECT_EQ(root.Size(), Vector2(7, 7));
  box.SetPosition({100, 100});
  // A set size shields the parents: moving a child inside the group no longer makes the root
  // measure again.
  EXPECT_TRUE(root.IsSizeValid());
}

TEST(UiControl, AChildHasOneParent) {
  UiControl first, second;
  Box& a = AddBox(first, {}, {1, 1});
  Box& b = AddBox(first, {}, {5, 5});
  // Adding a child to the parent it already has moves it to the end, so a goes from index 0 to 1
  // and is not duplicated.
  first.AddChild(a);
  EXPECT_EQ(&first.GetChild(1), &a);
  EXPECT_EQ(first.Size(), Vector2(5, 5));

  second.InsertChild(b, 0);
  EXPECT_EQ(b.Parent(), &second);
  // Taking b away must also make its old parent measure again, leaving a's (1, 1).
  EXPECT_EQ(first.Size(), Vector2(1, 1));
  EXPECT_THROW(first.RemoveChild(b), std::logic_error);
  EXPECT_THROW(first.RemoveChildAt(1), std::out_of_range);
  // Removal hands ownership back, so the child is still alive here and has no parent.
  EXPECT_EQ(second.RemoveChild(b)->Parent(), nullptr);
}

TEST(LayoutPanel, LinesItsChildrenUp) {
  LayoutPanel panel;
  AddBox(panel, {}, {10, 20});
  Box& second = AddBox(panel, {}, {30, 40});
  panel.ArrangeColumn(1, 2, 5);
  // Start plus first child plus gap: 2 + 20 + 5 = 27. The row below gives 1 + 10 + 5 = 16, and the
  // panel ends at 16 + 30 = 46.
  EXPECT_EQ(second.Position(), Vector2(1, 27));
  panel.ArrangeRow(1, 2, 5);
  EXPECT_EQ(second.Position(), Vector2(16, 2));
  EXPECT_EQ(panel.Size(), Vector2(46, 42));
}

class ControlDrawing : public MenuFixture {
 protected:
  ControlDrawing() { Start(); }

  void Draw(UiControl& root, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      root.DrawTree(Director().GetSpriteBatch(), {100, 0}, {.Elapsed = 20ms});
    }
  }
};

TEST_F(ControlDrawing, OffsetsAddUpAndInvisibleControlsAreOnlyUpdated) {
  UiControl root;
  root.SetPosition({10, 10});
  Box& hidden = AddBox(root, {50, 50}, {});
  Box& shown = AddBox(root, {1, 2}, {});
  hidden.IsVisible = false;
  root.Update({});
  Draw(root);
  root.IsVisible = false;
  Draw(root);

  // 100 + 10 + 1 across and 0 + 10 + 2 down. There is one entry, as the second draw stops at the
  // invisible root.
  EXPECT_THAT(shown.DrawnAt, ElementsAre(Vector2(111, 12)));
  EXPECT_TRUE(hidden.DrawnAt.empty());
  EXPECT_EQ(hidden.Updates, 1);
}

TEST_F(ControlDrawing, ALabelFollowsItsBuilderAndMeasuresOnlyItsOwnText) {
  TextBuilder builder("a");
  LabelControl label(builder, AssetLoader::MenuFont, Color::White, {});
  builder.Append("b");
  EXPECT_EQ(label.ShownText(), "ab");
  // A label bound to a builder shows its text but does not measure it; only text set on the label
  // gives it a size.
  EXPECT_EQ(label.Size(), Vector2(0, 0));

  label.SetText("own");
  EXPECT_EQ(label.Size(), AssetLoader::MenuFont.Get().MeasureString("own"));
  label.SetText("own");
  // Setting the same text again must not discard the measured size.
  EXPECT_TRUE(label.IsSizeValid());
}

TEST_F(ControlDrawing, TheSpinnerAndThePendulumMoveOnlyOnTheirPages) {
  PictureControl spinner(AssetLoader::CardSpinnerTexture, {}, PictureKind::Spinner);
  PictureControl pendulum(AssetLoader::CardPendulumTexture, {}, PictureKind::Pendulum);
  GameData::MenuPageIndex = 1;
  Draw(spinner, 50);
  Draw(pendulum, 50);
  GameData::MenuPageIndex = 2;
  Draw(spinner, 50);
  // Fifty frames of 20 ms make 1 s, which turns it by 2 radians. The fifty drawn on page 1 add
  // nothing.
  EXPECT_NEAR(spinner.Angle(), 1.5708f + 2, 1e-4);

  Draw(pendulum, 24);
  // The pendulum rests first, and its 25th frame takes the first step of 0.04.
  EXPECT_EQ(pendulum.Angle(), 1.5708f);
  Draw(pendulum);
  EXPECT_NEAR(pendulum.Angle(), 1.5308f, 1e-5);

  // A quarter is 33 steps, one frame to stop and 74 to rest.
  Draw(pendulum, 33);
  // One step is already done, so the 33 draws above finish the quarter and its stopping frame.
  // Each later swing takes 34 draws, and the angle must land exactly on the rest value, not a step
  // beyond.
  for (const float rest : {0.261799f, 1.5708f, 2.87979f, 1.5708f, 0.261799f}) {
    Draw(pendulum, 74);
    EXPECT_EQ(pendulum.Angle(), rest);
    Draw(pendulum, 34);
  }
}

TEST_F(ControlDrawing, APanelDrawsUpToThreePagesOnEitherSide) {
  const auto placesOnPage = [this](int page) {
    PageFlipPanel panel(page, Devices.SystemClock);
    for (int i = 0; i < 8; ++i) AddBox(panel, {}, {860, 600});
    PageFlipPanel::Tracker.PageOffset = 30;
    Draw(panel);
    std::vector<float> places;
    for (int i = 0; i < 8; ++i) {
      for (Vector2 place : static_cast<Box&>(panel.GetChild(i)).DrawnAt) places.push_back(place.x);
    }
    EXPECT_EQ(PageFlipPanel::Tracker.PageWidths.size(), 8u);
    return places;
  };
  // The current page sits at 100 + 30 = 130 and its neighbours 640 apart, although the boxes are
  // 860 wide. On page 6 the row starts at 130 - 3 * 640 = -1790 and ends after page 7, the last.
  EXPECT_THAT(placesOnPage(0), ElementsAre(130, 770, 1410, 2050));
  EXPECT_THAT(placesOnPage(6), ElementsAre(-1790, -1150, -510, 130, 770));
}

}  // namespace
}  // namespace tarn
