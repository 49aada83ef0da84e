// Puts single hazards into an empty room, and the player wherever a test wants.
#pragma once

#include <gmock/gmock.h>

#include "support/level_fixture.h"

namespace tarn {

class HazardFixture : public LevelFixture {
 protected:
  // The cell of the thing under test: column 10 of row 8.
  static constexpr Rectangle Cell{640, 384, 64, 48};
  static constexpr Vector2 Centre{672, 408};

  // One screen, with the player in the bottom left corner. The rows of `things` are laid from the
  // cell downward.
  static LevelRows RoomWith(const LevelRows& things) {
    LevelRows rows(16, std::string(20, '.'));
    rows[14][0] = 'S';
    rows[15] = std::string(20, '=');
    for (std::size_t row = 0; row < things.size(); ++row) {
      rows[8 + row].replace(10, 1, things[row]);
      const auto isCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
      rows[8 + row].resize(rows[8 + row].size() + 1 -
                           std::ranges::count_if(things[row], isCharacter));
    }
    return rows;
  }

  // Runs one update, which the player's rectangle ends with its top left at the point.
  void StepWithPlayerAt(Point topLeft) {
    PutPlayerAt(topLeft.ToVector() + Vector2(20, 80 - 1));  // gravity adds that pixel
    Run(1);
  }

  void PutPlayerAt(Vector2 feet) {
    GetPlayer().Position = feet;
    GetPlayer().Velocity = {};
  }

  // Kills the player on the spot and waits for the freeze to end.
  void MakeRagdoll(Vector2 feet, DeathKind kind = DeathKind::Whole) {
    PutPlayerAt(feet);
    GetLevel().KillPlayer({}, kind);
    RunUntil([&] { return !GetPlayer().IsAlive; });
  }

  physics::Body& Chest() { return GetPlayer().RagdollBody(RagdollPart::UpperTorso); }
};

}  // namespace tarn
