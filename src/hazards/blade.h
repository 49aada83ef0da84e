// What every saw has: a circle that kills, and a picture that shows how often it has.
#pragma once

#include "shell/art/hazard_art.h"
#include "shell/geometry/hit_circle.h"

namespace tarn {

struct BladeSize {
  HazardArt::BladePictures Pictures;
  float HitRadius;  // px; less than the picture's, so that a graze is forgiven
};
inline constexpr BladeSize SmallBlade{HazardArt::SmallBlades, 40};
inline constexpr BladeSize MediumBlade{HazardArt::MediumBlades, 128 / 2.2f};
inline constexpr BladeSize LargeBlade{HazardArt::LargeBlades, 64};

class Blade {
 public:
  int KillCount = 0;  // 0 to 2

  Vector2 Position() const { return position_; }  // of the hit circle's centre
  float Rotation() const { return rotation_; }
  HitCircle GetHitCircle() const { return {position_, size_->HitRadius}; }

 protected:
  Blade(Vector2 position, const BladeSize& size) : position_(position), size_(&size) {}

  void Turn(float radians);
  void DrawBlade(SpriteBatch& batch, Vector2 centre) const;

  Vector2 position_;

 private:
  const BladeSize* size_;
  float rotation_ = 0;
};

}  // namespace tarn
