// A saw blade that circles a run of one-way tiles: over the top, round the ends and underneath.
#pragma once

#include "stage/stage.h"

namespace tarn {

enum class CrawlDirection { Left, Right, Up, Down };

class WallCrawler {
 public:
  static constexpr float Radius = 40;  // px

  // The position is the blade's centre: Radius above the bottom centre of its cell.
  WallCrawler(Stage& stage, Vector2 position, bool clockwise);

  bool IsActive = true;
  int KillCount = 0;

  Vector2 Position() const { return position_; }
  Vector2 Velocity() const { return velocity_; }  // px moved by the last update
  CrawlDirection TravelDirection() const { return travelDirection_; }
  Rectangle BoundingRectangle() const;

  void Update(const GameTime& time);
  void Draw(const GameTime& time, SpriteBatch& batch) const;

 private:
  bool HasReachedCorner(Vector2 ahead, Vector2 inward) const;

  const Stage& stage_;
  Vector2 position_;
  bool isClockwise_;
  CrawlDirection travelDirection_;
  Vector2 velocity_{};
  float spinAngle_ = 0;
};

}  // namespace tarn
