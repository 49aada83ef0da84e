// What an entity may know of the player.
#pragma once

#include "stage/bodies.h"
#include "stage/death_kind.h"
#include "stage/figure.h"

namespace tarn {

class PlayerView : public Figure {
 public:
  bool IsAlive = true;  // stays set through the short freeze that follows a kill

  virtual DeathKind GetDeathKind() const = 0;
  virtual physics::Body& RagdollBody(RagdollPart part) const = 0;

 protected:
  ~PlayerView() = default;
};

}  // namespace tarn
