// Looks for the places in a level where a living runner can come to rest and yet can no longer
// clear it: every collectible that it has not yet taken must still be within its reach.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "replay/replay.h"

namespace tarn {

// Where a runner has come to rest, told apart coarsely: its cell, and which slabs have given way.
struct Place {
  Point Cell{};             // the cell that its feet are in
  std::uint32_t Slabs = 0;  // a bit for each slab that has given way or gone, in SlabCells order
  bool IsOnGround = false;  // false only for a runner that never settled, as on a launch pad

  bool operator==(const Place&) const = default;
};

struct SearchLimits {
  int MostPlaces = 3000;                      // beyond them the search stops, and says so
  int ProcessesAtOnce = TARN_BUSY_PROCESSES;  // as many as ctest is told each search keeps busy
  bool FewerMoves = false;                    // a coarser set of moves, for slow builds
};

// A collectible that can no longer be reached from a place that can be reached without it.
struct Stranding {
  Place At;
  Route Way;                // from the level's start, the entrance included
  bool WayIsExact = false;  // replayed, it ends there without having touched the collectible
  int Collectible = 0;      // in reading order
};

struct SearchReport {
  int PlaceCount = 0;
  int MoveCount = 0;       // tried from each place
  int LaterMoveCount = 0;  // tried after a wait, from the places that seemed to strand the runner
  int RetriedPlaceCount = 0;
  int LaterLookCount = 0;    // places seen again after a small move, where waiting kills
  int SlippedMoveCount = 0;  // jumps on the ways on, tried again with a key early or late
  int SlipCount = 0;         // such tries in all
  int UpdateCount = 0;       // played in all, over every move and every way to a place
  bool ReachedLimit = false;
  std::vector<Point> SlabCells;  // reading order, the lighter slabs first
  std::vector<Point> CollectibleCells;
  std::vector<Stranding> Strandings;
  int DoomedPlaceCount = 0;  // excused: wherever the runner goes from them, it is soon killed

  // A few lines for each set of slabs given way that strands the runner somewhere.
  std::string Describe(int levelIndex, int mostGroups = 12, int mostPlaces = 30) const;
};

// The game must have a level just loaded, not yet stepped. The search plays copies of this
// process, which must have no other threads, and leaves the game itself as it was. A known way
// through the level, if any, adds its places to those that the search finds.
SearchReport SearchForStrandings(Replay& game, const SearchLimits& limits = {},
                                 const Route& knownWay = {});

}  // namespace tarn
