/*
 * Draws the dialog and the banner through a GL device, reads pixels back to see what shows, and
 * drives the dialog with simulated keys and pointer. Each answer reaches Answers through the
 * callback given in Ask, while input that gets past the dialog is looked for in the fixture's
 * records. Tests call Draw after Ask, before they look up a button or send input.
 */
#include "desktop/graphics/gl_device.h"
#include "desktop/input_fixture.h"
#include "desktop/overlay/banner.h"
#include "kit/headless/null_audio_device.h"

namespace desktop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OverlayTest : public InputFixture {
 protected:
  // One target fills the viewport, so a press anywhere that the dialog lets through would hit it.
  OverlayTest() { Input.SetTouchTargets({.Buttons = {Graphics.Viewport()}}); }

  Painter LoadPainter() {
    Content.RootDirectory = TARN_CONTENT_DIR;
    return Painter(Graphics, Content, {"fonts/menu", "fonts/result", "overlay/white"});
  }

  void Ask() {
    Dialog.Show(
        {"Title", "Well?", {"No", "Yes"}, [this](int button) { Answers.push_back(button); }});
  }

  void Draw() {
    Graphics.Clear(Color::White);
    Dialog.Draw(Brush, 1s);
    Step();
  }

  Vector2 InButton(int index) const {
    return Dialog.GetTouchTargets().Buttons[index].Location().ToVector() + 5.0f;
  }

  Color At(Vector2 place) const {
    return Graphics.ReadPixels().At(Truncate(place.x), Truncate(place.y));
  }

  GlDevice Graphics;
  NullAudioDevice Audio;
  ContentManager Content{Graphics, Audio};
  // LoadPainter uses Graphics and Content, so both must stay declared above this member.
  Painter Brush = LoadPainter();
  std::vector<int> Answers;
};

TEST_F(OverlayTest, AlertsAreAnsweredInTurnByKeysPointerOrBackAndTheGameSeesNothing) {
  for (int alert = 0; alert < 3; ++alert) Ask();
  Draw();
  Strike(Keys::Right);
  Draw();
  EXPECT_EQ(At(InButton(1)), palette::Amber);
  EXPECT_EQ(At(InButton(0)), palette::RaisedSteel);
  Strike(Keys::Enter);

  Draw();
  Input.PressPointer(0, InButton(0));
  Input.MovePointer(0, InButton(1));  // sliding off a button answers nothing
  Input.ReleasePointer(0);
  Step(3);
  Input.PressPointer(0, InButton(1));
  Input.ReleasePointer(0);
  Step(3);

  Draw();
  Input.SetKey(Keys::Escape, true);
  // Escape stays down after it has answered the last alert, and the game must not take the held
  // key as its own Back.
  for (int update = 0; update < 3; ++update) {
    Step();
    EXPECT_FALSE(SeesBack());
  }
  // Right then Enter gives 1, the press and release on button 1 gives 1, and Escape gives 0.
  EXPECT_THAT(Answers, ElementsAre(1, 1, 0));
  EXPECT_THAT(Touches, IsEmpty());

  Input.SetKey(Keys::Escape, false);
  Step();
  Strike(Keys::Enter);
  EXPECT_EQ(Touches.size(), 2u);
}

TEST_F(OverlayTest, TheKeyThatRaisedAnAlertDoesNotAnswerIt) {
  Input.SetKey(Keys::Enter, true);
  Step();
  Ask();
  Draw();
  Input.SetKey(Keys::Enter, false);
  Step(3);
  EXPECT_TRUE(Dialog.IsOpen());
  EXPECT_THAT(Gestures, IsEmpty());
}

TEST_F(OverlayTest, BannersShowOneAfterAnotherAndLeave) {
  Banner banner;
  const auto covers = [&](TimeSpan elapsed) {
    Graphics.Clear(Color::White);
    banner.Draw(Brush, elapsed);
    return At({640, 60}) != Color::White;
  };
  banner.Show("Caption", "First");
  banner.Show("Caption", "Second");
  EXPECT_TRUE(covers(1s));
  // The first banner has now had Duration and a second more; the second one shows only from the
  // next draw.
  EXPECT_FALSE(covers(Banner::Duration));
  EXPECT_TRUE(covers(1s));
  EXPECT_FALSE(covers(Banner::Duration));
  EXPECT_FALSE(covers(1s));
}

}  // namespace
}  // namespace desktop
