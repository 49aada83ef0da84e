// One cell of a conveyor belt, which carries the player and nudges the ragdoll along.
#pragma once

#include "hazards/strip.h"
#include "stage/stage.h"

namespace tarn {

// A belt starts with a C piece, goes on with A pieces, and ends with a B piece.
enum class ConveyorGroup { A, B, C };

// Style 1 hangs in the air; style 2 is bedded on the ground.
enum class ConveyorKey { A1, B1, C1, A2, B2, C2 };

constexpr ConveyorGroup GroupOf(ConveyorKey key) {
  return static_cast<ConveyorGroup>(static_cast<int>(key) % 3);
}

class ConveyorBlock {
 public:
  // Written by the player's collision pass: in this pass, and in the one before.
  bool IsPlayerOn = false;
  bool WasPlayerOn = false;

  int Direction() const { return direction_; }  // +1 carries right, -1 left
  ConveyorGroup Group() const { return GroupOf(key_); }
  Vector2 Position() const { return position_; }
  Vector2 BeltVelocity() const { return beltVelocity_; }  // px per update, never negative
  bool OpenExit() const { return openExit_; }             // a B piece with an open cell beyond it
  Rectangle BoundingRectangle() const;

  void Update(const GameTime& time);
  void Draw(const GameTime& time, SpriteBatch& batch);

 protected:
  ConveyorBlock(Stage& stage, Vector2 bottomCentre, ConveyorKey key, int direction);

 private:
  bool IsOpen(int columnsRight, int rowsDown) const;
  Point BodyCells() const;
  void BuildBody();

  Stage* stage_;
  ConveyorKey key_;
  int direction_;
  Vector2 position_;  // the cell's centre
  OwnedStrip animation_;
  AnimationPlayback playback_;
  Vector2 beltVelocity_{};
  bool openExit_ = false;
  bool isBodyBuilt_ = false;
};

struct ConveyorBlockLeft : ConveyorBlock {
  ConveyorBlockLeft(Stage& stage, Vector2 bottomCentre, ConveyorKey key)
      : ConveyorBlock(stage, bottomCentre, key, -1) {}
};

struct ConveyorBlockRight : ConveyorBlock {
  ConveyorBlockRight(Stage& stage, Vector2 bottomCentre, ConveyorKey key)
      : ConveyorBlock(stage, bottomCentre, key, 1) {}
};

}  // namespace tarn
