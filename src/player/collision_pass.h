// Decides where the player may stand: on platforms and belts first, then against the tiles.
#pragma once

#include "player/carriers.h"
#include "player/slope_collider.h"
#include "player/zones.h"

namespace tarn {

class CollisionPass {
 public:
  CollisionPass(Figure& figure, Motion& motion, const Stage& stage, Carriers& carriers)
      : figure_(figure), motion_(motion), stage_(stage), carriers_(carriers) {}

  ZoneFlags Zone;

  bool IsOnPlatform() const { return isOnPlatform_; }
  bool WasOnPlatform() const { return wasOnPlatform_; }

  void ResolveTileCollisions();

  // Moves a player who has come off the open end of a belt a little further.
  void ApplyConveyorPush();

 private:
  template <typename Kind>
  void MeetPlatforms(std::vector<Kind>& platforms);
  void Ride(MovingPlatform& platform);
  void Ride(PhysicsPlatform& lift);
  void Ride(FallingPlatform& slab);
  bool AreFeetIn(const Rideable& platform, int leastDepth, int mostDepth) const;
  void StandOn(Rideable& platform, Vector2 displacement);
  void Carry(Rideable& platform, Vector2 displacement);
  void ResolveRectangleCollision(TileKind kind, Rectangle other);

  void MarkConveyors(auto&... lists);
  void MarkConveyor(ConveyorBlock& block);

  void ResolveCell(int column, int row);
  void PushOut(Vector2 offset);

  Figure& figure_;
  Motion& motion_;
  const Stage& stage_;
  Carriers& carriers_;
  SlopeCollider slopes_{figure_, motion_};

  // The hit box as of the last push-out. Being carried or lifted by a slope leaves it behind.
  Rectangle working_;
  bool isOnPlatform_ = false;
  bool wasOnPlatform_ = false;

  // px that the next update's push moves the player; 0 while there is none.
  int pushLeftStep_ = 0;
  int pushRightStep_ = 0;
};

}  // namespace tarn
