/*
 * Throws random input and changes of surroundings at the running game. Each call of Act does one
 * thing and returns how many updates to let pass before the next, often none or one. The actions
 * run no updates themselves and may leave fingers, keys and buttons down, so that later ones meet
 * controls in any state. Steering and a switch of windows let go of everything.
 */
#include "app/monkey.h"

#include "shell/data/game_data.h"

namespace tarn {
namespace {

using enum Buttons;

constexpr int FingerCount = 3;
constexpr int LongestWait = 25;  // updates

constexpr Keys AllKeys[] = {Keys::Enter, Keys::Escape, Keys::Space, Keys::Left,
                            Keys::Up,    Keys::Right,  Keys::Down,  Keys::A,
                            Keys::D,     Keys::P,      Keys::S,     Keys::W};
constexpr Buttons AllButtons[] = {DPadUp, DPadDown, DPadLeft, DPadRight, Start, Back, A, B};
constexpr GestureType AllGestures[] = {GestureType::Tap, GestureType::HorizontalDrag,
                                       GestureType::Flick, GestureType::DragComplete};

}  // namespace

int Monkey::Act() {
  // An action's share is its number of places in this table: tapping, fingers and keys have two of
  // the ten each, the rest one.
  constexpr void (Monkey::*Actions[])() = {&Monkey::Tap,           &Monkey::Tap,
                                           &Monkey::UseFinger,     &Monkey::UseFinger,
                                           &Monkey::Gesture,       &Monkey::UseKey,
                                           &Monkey::UseKey,        &Monkey::UsePad,
                                           &Monkey::SwitchWindows, &Monkey::ChangeSurroundings};

  // Left to chance alone, a level would be paused nearly all the time.
  if (GameData::IsPlaying && Chance(75)) {
    Steer();
  } else {
    (this->*OneOf(Actions))();
  }
  // Often several things happen within one update.
  return Chance(40) ? random_.Next(2) : random_.Next(LongestWait);
}

// A mouse that is held down also reports places outside the window.
Vector2 Monkey::Anywhere() {
  // Reaches a tenth of the size beyond each edge: across a width of 1000, from -100 to 1100.
  const Vector2 size = MainGame::ScreenBounds.Size();
  return Vector2{Between(-0.1f, 1.1f), Between(-0.1f, 1.1f)} * size;
}

Vector2 Monkey::OnAButton() {
  const TouchTargets targets = app_.Targets();
  if (targets.Buttons.empty()) return Anywhere();
  // Favours the first button, which is often the main one. Of four buttons it gets 40% and a
  // quarter of the remaining 60%, so 55% in all.
  const int index = Chance(40) ? 0 : random_.Next(static_cast<int>(targets.Buttons.size()));
  return targets.Buttons[index].Center().ToVector();
}

void Monkey::Steer() {
  app_.Input().LetGoOfEverything();
  // Drawn from twice the stick's range and then cut to it, so about a quarter of the draws are
  // full left and a quarter full right.
  app_.Input().MoveStick(0, {Clamp(Between(-2, 2), -1, 1), 0});
  if (Chance(50)) Tap();
}

void Monkey::Tap() {
  const int finger = random_.Next(FingerCount);
  app_.Input().PressPointer(finger, OnAButton());
  app_.Input().ReleasePointer(finger);
}

void Monkey::UseFinger() {
  const int finger = random_.Next(FingerCount);
  const Vector2 place = Chance(50) ? OnAButton() : Anywhere();
  app_.Input().MovePointer(finger, place);
  // Press and release are not paired: a finger may stay down over many actions, or be lifted when
  // it was not down.
  Chance(40) ? app_.Input().PressPointer(finger, place) : app_.Input().ReleasePointer(finger);
}

void Monkey::Gesture() {
  // Put in directly with no touches behind it, so a flick or the end of a drag can come without
  // its beginning.
  app_.Input().Touch().AddGesture(
      {OneOf(AllGestures), Anywhere(), {Between(-900, 900), Between(-900, 900)}});
}

void Monkey::UseKey() {
  const Keys key = OneOf(AllKeys);
  app_.Input().SetKey(key, true);
  // In the other cases the key stays down until a later action lets go of it.
  if (Chance(85)) app_.Input().SetKey(key, false);
}

void Monkey::UsePad() {
  const int pad = random_.Next(PlayerCount);
  const Buttons button = OneOf(AllButtons);
  app_.Input().SetButton(pad, button, true);
  if (Chance(85)) app_.Input().SetButton(pad, button, false);
  if (Chance(20)) app_.Input().MoveStick(pad, {Between(-1, 1), Between(-1, 1)});
  // One call in ten leaves the pad disconnected. Later calls still set its buttons, so input from
  // an absent pad is tried too.
  if (Chance(20)) app_.Input().SetConnected(pad, Chance(50));
}

// An inactive game runs no updates, but it is drawn when its window is uncovered.
void Monkey::SwitchWindows() {
  app_.GetGame().SetActive(false);
  app_.Input().LetGoOfEverything();
  app_.GetGame().DrawOnce();
  // Time passes while the game is inactive, by 0, 1 or 2 seconds, so it wakes to a clock that may
  // have jumped.
  app_.Devices.SystemClock.Time += 1s * random_.Next(3);
  app_.GetGame().SetActive(true);
}

void Monkey::ChangeSurroundings() {
  app_.Devices.Network.Flags = Chance(70) ? reachability::Reachable : 0;
  app_.Devices.MusicPlayer.Playing = Chance(10);
  app_.Devices.Audio.FinishSounds();
  // The upper bound is left out of the draw, so the + 1 lets the largest number of updates per
  // frame come up as well.
  app_.UpdatesPerDraw = random_.Next(1, Game::MaxUpdatesPerFrame + 1);
}

}  // namespace tarn
