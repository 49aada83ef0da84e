// Saws that circle a pivot at the end of an arm.
#pragma once

#include "hazards/blade.h"

namespace tarn {

struct OrbitDesign;

class OrbitHazard : public Blade {
 public:
  bool CounterClockwise() const { return counterClockwise_; }
  Vector2 Anchor() const { return anchor_; }
  Vector2 Center() const { return position_; }
  Vector2 PreviousCenter() const { return previousCenter_; }  // before the last update

  void Update(const GameTime& time);
  void Draw(const GameTime& time, SpriteBatch& batch) const;

 protected:
  OrbitHazard(Vector2 cellCentre, bool counterClockwise, const OrbitDesign& design);

 private:
  Vector2 EndOfArm() const;

  const OrbitDesign* design_;
  bool counterClockwise_;
  Vector2 anchor_;
  Vector2 previousCenter_{};
  float orbitAngle_ = 0;
};

struct SmallOrbitHazard : OrbitHazard {
  SmallOrbitHazard(Vector2 cellCentre, bool counterClockwise);
};

// Its pivot is the centre of the cell above its own.
struct LargeOrbitHazard : OrbitHazard {
  LargeOrbitHazard(Vector2 cellCentre, bool counterClockwise);
};

}  // namespace tarn
