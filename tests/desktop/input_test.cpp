/*
 * Feeds keys, pads and pointers into the input device and checks what the game sees of them:
 * touches, gestures, tilt and the Back button. The game is made for touch, so a key press has to
 * become a finger on one of the rectangles given to SetTouchTargets. Events take effect at the
 * next Step, which also records the touches and gestures for the tests to compare.
 */
#include "desktop/input/input_events.h"
#include "desktop/input_fixture.h"

namespace desktop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchLocationState;

// Card stands above a row of three buttons of equal height, with Corner at the top left. The walk
// between buttons depends on these places.
constexpr Rectangle Card{340, 100, 600, 440};
constexpr Rectangle Corner{0, 0, 70, 70};
constexpr Rectangle LowLeft{40, 660, 200, 80};
constexpr Rectangle LowMiddle{560, 660, 200, 80};
constexpr Rectangle LowRight{1040, 660, 200, 80};

// The position is cut to whole pixels before it is looked up in the rectangle.
MATCHER_P2(IsAt, state, button, "") {
  return arg.State == state && button.Contains(Truncate(arg.Position));
}

using InputTest = InputFixture;

TEST_F(InputTest, EvenTheShortestPressIsAFingerDownAndThenUp) {
  Input.SetTouchTargets({.Buttons = {Card, LowLeft}, .Pause = Corner});
  const auto expectTap = [&](Rectangle button) {
    Step(3);
    // Takes the touches out, so that the next tap is compared without them. An extra touch of any
    // kind fails the match.
    EXPECT_THAT(std::exchange(Touches, {}),
                ElementsAre(IsAt(Pressed, button), IsAt(Released, button)));
  };
  for (const auto& [key, button] : {std::pair{Keys::Space, Card},
                                    {Keys::Enter, Card},
                                    {Keys::P, Corner},
                                    {Keys::Escape, Corner}}) {
    Strike(key);
    expectTap(button);
  }
  for (const auto& [padButton, button] : {std::pair{Buttons::A, Card},
                                          {Buttons::Start, Corner},
                                          {Buttons::Back, Corner},
                                          {Buttons::B, Corner}}) {
    // Down and up without an update between them, in a slot other than the first.
    Input.SetButton(3, padButton, true);
    Input.SetButton(3, padButton, false);
    expectTap(button);
  }
  // LowRight is not among the targets: a pointer touches where it is, button or not.
  Input.PressPointer(0, LowRight.Center().ToVector());
  Input.ReleasePointer(0);
  expectTap(LowRight);
}

TEST_F(InputTest, AKeyHeldFromOneScreenDoesNothingOnTheNext) {
  Input.SetTouchTargets({.Buttons = {Card}});
  Input.SetKey(Keys::Space, true);
  Step();
  // A button that has moved by 20 pixels still counts as the same one, so the finger stays down.
  Input.SetTouchTargets({.Buttons = {Card.Moved(20, 0)}});
  Step();
  EXPECT_THAT(std::exchange(Touches, {}), ElementsAre(IsAt(Pressed, Card), IsAt(Moved, Card)));
  EXPECT_TRUE(Input.Keyboard().IsKeyDown(Keys::Space));

  // Grown by 50 on each side, it counts as another screen. The held key now reads as up, and
  // neither its hold nor its release may reach the game.
  Input.SetTouchTargets({.Buttons = {Card.Inflated(50, 50)}});
  Step();
  EXPECT_TRUE(Input.Keyboard().IsKeyUp(Keys::Space));
  Input.SetKey(Keys::Space, false);
  Step(2);
  EXPECT_THAT(Touches, IsEmpty());
  EXPECT_THAT(Gestures, IsEmpty());

  // Only a new press counts again.
  Input.SetKey(Keys::Space, true);
  Step();
  EXPECT_THAT(Touches, ElementsAre(IsAt(Pressed, Card)));
  EXPECT_TRUE(Input.Keyboard().IsKeyDown(Keys::Space));
}

TEST_F(InputTest, DirectionsMoveTheChoiceByPlaceUntilTheButtonsChange) {
  Input.SetTouchTargets({.Buttons = {Card, LowRight, Corner, LowLeft, LowMiddle}});
  Step();
  EXPECT_EQ(Input.Focus(), std::nullopt);
  // Place decides, not the order of the list: Down goes to LowMiddle although LowRight is listed
  // earlier. Where nothing lies further in a direction, as with Right on LowRight, the choice
  // stays.
  const std::pair<Keys, Rectangle> walk[] = {
      {Keys::Down, LowMiddle}, {Keys::D, LowRight},   {Keys::Right, LowRight}, {Keys::Up, Card},
      {Keys::S, LowMiddle},    {Keys::Left, LowLeft}, {Keys::Down, LowLeft},   {Keys::D, LowMiddle},
  };
  for (const auto& [key, expected] : walk) {
    Strike(key);
    EXPECT_EQ(Input.Focus(), expected) << static_cast<int>(key);
  }
  Strike(Keys::Enter);
  // The first touch of the whole test, so moving the choice has touched nothing.
  EXPECT_THAT(Touches.at(0), IsAt(Pressed, LowMiddle));

  // LowMiddle is still there, but a changed set drops the choice, and Enter goes to the first
  // button again.
  Input.SetTouchTargets({.Buttons = {Corner, LowMiddle}});
  Strike(Keys::Enter);
  EXPECT_THAT(Touches.back(), IsAt(Released, Corner));
  EXPECT_EQ(Input.Focus(), std::nullopt);
}

TEST_F(InputTest, LeftAndRightTurnPagesExceptInARowOfButtons) {
  Input.SetTouchTargets({.Buttons = {Card, LowLeft, LowMiddle}, .HasPages = true});
  Strike(Keys::Right);
  // Right moves the finger to the left, as if pulling the next page in.
  EXPECT_LT(Gestures.at(1).Delta.x, 0);
  // Easing from 0.7 to 0.55 is not letting go, so the three updates turn one page: two gestures
  // more, four in all.
  for (const float push : {-0.7f, -0.55f, -0.7f}) {  // one trembling push
    Input.MoveStick(0, {push, 0});
    Step();
  }
  ASSERT_EQ(Gestures.size(), 4u);
  EXPECT_GT(Gestures.back().Delta.x, 0);
  Input.MoveStick(0, {});

  // Moves the choice into the lower row, where Left has a neighbour to go to and must not turn a
  // page.
  Strike(Keys::Down);
  Strike(Keys::Left);
  EXPECT_EQ(Input.Focus(), LowLeft);
  EXPECT_EQ(Gestures.size(), 4u);
}

TEST_F(InputTest, KeysAndSticksTilt) {
  const auto tilt = [&] {
    Step();
    return Tilt;
  };
  Input.SetKey(Keys::Right, true);
  // Right is negative, and a key gives the full tilt of 0.3.
  EXPECT_FLOAT_EQ(tilt(), -0.3f);
  Input.LetGoOfEverything();
  EXPECT_EQ(tilt(), 0);
  Input.SetButton(1, Buttons::DPadLeft, true);
  EXPECT_FLOAT_EQ(tilt(), 0.3f);
  // Pulling the pad out has to release the direction it still holds.
  Input.SetConnected(1, false);
  // So small a push counts as rest.
  Input.MoveStick(0, {0.1f, 0});
  EXPECT_EQ(tilt(), 0);
  Input.MoveStick(0, {0.7f, 0});
  EXPECT_NEAR(tilt(), -0.2, 0.01);
}

TEST_F(InputTest, EscapeAndBAreTheBackButton) {
  Input.SetKey(Keys::Escape, true);
  Step();
  EXPECT_TRUE(SeesBack());

  Input.SetKey(Keys::Escape, false);
  Input.SetButton(2, Buttons::B, true);
  Step();
  EXPECT_TRUE(SeesBack()) << "whichever slot the pad is in";
  // The first player gets Back from a pad in any slot, but the second must not see the button of
  // the third.
  EXPECT_TRUE(Input.GamePad(PlayerIndex::Two).IsButtonUp(Buttons::Back));
  EXPECT_TRUE(Input.GamePad(PlayerIndex::Three).IsButtonDown(Buttons::Back));
}

TEST_F(InputTest, APadCanBePluggedInAndPulledOutMidGame) {
  GlDevice graphics;
  InputEvents events(Input, graphics);
  // Empties SDL's queue before the update, so that the step sees everything that has happened so
  // far.
  const auto deliver = [&] {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) events.Handle(event);
    Step();
  };

  const int device = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  // The arrival must be handled first, because SDL_JoystickFromInstanceID finds only joysticks
  // that have been opened.
  deliver();
  Input.SetTouchTargets({.Buttons = {Card}});
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  deliver();
  EXPECT_FLOAT_EQ(Tilt, -0.3f);

  // Stick and button are still held, so the tilt has to end through the unplugging alone.
  SDL_JoystickDetachVirtual(device);
  deliver();
  EXPECT_EQ(Tilt, 0);
  EXPECT_THAT(Touches, ElementsAre(IsAt(Pressed, Card), IsAt(Released, Card)));
}

}  // namespace
}  // namespace desktop
