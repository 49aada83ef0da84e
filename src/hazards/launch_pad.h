// A spring pad. The level throws the living player off it; the pad itself throws the ragdoll.
#pragma once

#include <memory>

#include "stage/stage.h"

namespace tarn {

enum class LaunchPadVariant { High, Low };

class LaunchPad {
 public:
  LaunchPad(Stage& stage, Vector2 bottomCentre, LaunchPadVariant variant);

  Vector2 Position() const { return position_; }  // the cell's centre
  Rectangle BoundingRectangle() const;

  // A sprung pad throws no living player until the level releases it.
  bool IsTriggered() const { return *isTriggered_; }
  void SetTriggered(bool triggered) { *isTriggered_ = triggered; }

  void Draw(const GameTime& time, SpriteBatch& batch) const;

 private:
  Vector2 position_;
  LaunchPadVariant variant_;

  // Shared with the body's handler, as the pad moves about in its list.
  std::shared_ptr<bool> isTriggered_ = std::make_shared<bool>(false);
};

}  // namespace tarn
