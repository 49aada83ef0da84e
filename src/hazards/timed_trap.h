// Traps that fill a cell and are deadly for one half of every five seconds.
#pragma once

#include <string_view>

#include "hazards/strip.h"
#include "shell/art/trap_art.h"
#include "stage/stage.h"

namespace tarn {

// Starts deadly; the alternate traps run the opposite phase.
class TimedTrap {
 public:
  // The empty design means not alternate and no inset, so the hit box lies level with the picture.
  TimedTrap(Stage& stage, Vector2 bottomCentre, std::string_view spriteSet = TrapArt::ArcSet)
      : TimedTrap(stage, bottomCentre, spriteSet, {}) {}

  // The bottom centre as given to the constructor, not a top left corner.
  Vector2 Position() const { return position_; }
  bool IsActive() const { return isActive_; }
  Rectangle BoundingRectangle() const;

  void Update(const GameTime& time);
  void Draw(const GameTime& time, SpriteBatch& batch);

 protected:
  static constexpr int Inset = 8;  // px

  struct Design {
    // Also picks the still picture shown at the start and the length of the first sound.
    bool Alternate;
    int HitBoxInset;  // px by which the hit box lies below the picture
  };
  TimedTrap(Stage& stage, Vector2 bottomCentre, std::string_view spriteSet, Design design);

 private:
  bool IsBetween(TimeSpan low, TimeSpan high) const;
  void WarnOf(bool active);
  void SwitchTo(bool active);

  Design design_;
  Vector2 position_;
  // The trap owns its strips through pointers, so the one that playback_ is showing keeps its
  // address when the trap itself is moved. They are declared before playback_ and so are destroyed
  // after it.
  OwnedStrip stillAnimation_;
  OwnedStrip activateAnimation_;
  OwnedStrip deactivateAnimation_;
  OwnedStrip activateWarningAnimation_;
  OwnedStrip deactivateWarningAnimation_;
  AnimationPlayback playback_;
  // Falls from 7.5 s at first and from 5 s in later rounds; it is never negative once an update
  // has ended.
  TimeSpan countdown_;
  // Stays false until the first update, even for a trap that starts deadly.
  bool isActive_ = false;
};

// The inset is left out of the design and so is 0.
struct AlternateTimedTrap : TimedTrap {
  AlternateTimedTrap(Stage& stage, Vector2 bottomCentre,
                     std::string_view spriteSet = TrapArt::ArcSet)
      : TimedTrap(stage, bottomCentre, spriteSet, {.Alternate = true}) {}
};

// Alternate is left out and so is false: this trap keeps the plain phase and only has its hit box
// 8 px lower.
struct TimedTrapInset : TimedTrap {
  TimedTrapInset(Stage& stage, Vector2 bottomCentre, std::string_view spriteSet = TrapArt::SpearSet)
      : TimedTrap(stage, bottomCentre, spriteSet, {.HitBoxInset = Inset}) {}
};

struct AlternateTimedTrapInset : TimedTrap {
  AlternateTimedTrapInset(Stage& stage, Vector2 bottomCentre,
                          std::string_view spriteSet = TrapArt::SpearSet)
      : TimedTrap(stage, bottomCentre, spriteSet, {.Alternate = true, .HitBoxInset = Inset}) {}
};

}  // namespace tarn
