// Someone who presses, drags, tilts and switches windows at random. A seed repeats its run exactly.
#pragma once

#include "app/app_fixture.h"

namespace tarn {

class Monkey {
 public:
  Monkey(AppFixture& app, std::uint64_t seed) : app_(app), random_(seed) {}

  // Does one thing, and returns the number of updates to run before the next.
  int Act();

 private:
  bool Chance(int percent) { return random_.Next(100) < percent; }
  float Between(float low, float high) { return low + (high - low) * random_.NextFloat(); }
  template <typename Item, std::size_t Count>
  const Item& OneOf(const Item (&items)[Count]) {
    return items[random_.Next(Count)];
  }
  Vector2 Anywhere();
  Vector2 OnAButton();

  void Steer();
  void Tap();
  void UseFinger();
  void Gesture();
  void UseKey();
  void UsePad();
  void SwitchWindows();
  void ChangeSurroundings();

  AppFixture& app_;
  Random random_;
};

}  // namespace tarn
