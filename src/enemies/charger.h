// The chargers: heavy blocks that drop on the player, rest, and climb back to where they hung.
#pragma once

#include "stage/stage.h"

namespace tarn {

struct ChargerDesign;

enum class ChargerPhase { Waiting, Dropping, Resting, Rising };

// Every charger sounds its own landing and shakes the view.
class ChargerEnemy {
 public:
  int KillCount = 0;

  Vector2 Position() const { return position_; }  // the centre
  Vector2 Velocity() const { return velocity_; }  // px moved by the last update
  float EyeAngle() const { return eyeAngle_; }
  bool IsTimed() const { return isTimed_; }
  ChargerPhase Phase() const { return phase_; }

  // -1 while rising, otherwise +1.
  int Direction() const { return phase_ == ChargerPhase::Rising ? -1 : 1; }
  void SetDirection(int direction);

  Rectangle BodyRectangle() const;
  Rectangle ContactRectangle() const;    // kills, in every phase
  Rectangle DetectionRectangle() const;  // sets off the drop, through floors too

  void Update(const GameTime& time);
  void Draw(const GameTime& time, SpriteBatch& batch) const;

 protected:
  ChargerEnemy(Stage& stage, Vector2 position, const ChargerDesign& design, bool timed);

 private:
  bool CountDown(const GameTime& time);
  void Wait(const GameTime& time);
  void Move(float speed, const GameTime& time);
  void Stop(ChargerPhase next);
  void Land();
  void PushOutOfTiles(Rectangle body);

  Stage& stage_;
  const ChargerDesign& design_;
  Vector2 position_;
  Vector2 velocity_{};
  float eyeAngle_ = HalfPi;
  bool isTimed_;
  ChargerPhase phase_ = ChargerPhase::Waiting;
  TimeSpan timer_;  // what is left of the rest, or of a timed charger's wait
};

// Each starts at the centre of its cell. A timed one ignores the player and keeps a rhythm.

class SmallCharger : public ChargerEnemy {
 public:
  SmallCharger(Stage& stage, Vector2 position);
};

class MediumCharger : public ChargerEnemy {
 public:
  MediumCharger(Stage& stage, Vector2 position, bool timed);
};

class LargeCharger : public ChargerEnemy {
 public:
  LargeCharger(Stage& stage, Vector2 position, bool timed);
};

}  // namespace tarn
