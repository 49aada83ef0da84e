// One level that holds every character of the legend.

#include "level/legend.h"
#include "support/level_fixture.h"

namespace {
long allocationCount = 0;
}

// Not inlined, or the compiler takes the pairing of `new` with `free` for a mistake.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
// The library's temporary buffers, as in a stable sort, come from the form that does not throw.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocationCount;
  return std::malloc(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace tarn {
namespace {

class EveryKindTest : public LevelFixture {
 protected:
  // Under a corridor with the start, a pad and collectibles, shelves with all the rest. The runner
  // is out of their reach for a while, and near enough to have most of them in view.
  void LoadEveryKind(int levelIndex) {
    constexpr int Columns = 20;
    const std::string air(Columns, '.'), floor(Columns, '=');
    LevelRows grid{air, "S.o.o.j.............", floor, floor, floor, floor, floor, floor, floor};

    std::string shelf;
    int filled = 0;
    for (const LegendEntry& entry : Legend()) {
      if (entry.Character == 'S') continue;
      shelf += ToUtf8(entry.Character);
      if (++filled == Columns) grid.insert(grid.end(), {air, std::exchange(shelf, ""), floor});
      filled %= Columns;
    }
    grid.insert(grid.end(), {air, shelf + air.substr(filled), floor});
    Load(grid, levelIndex, LevelRows(grid.size(), std::string(Columns, ':')));
  }

  void PlayFrames(int count, RouteKeys keys = {}) {
    for (int i = 0; i < count; ++i) {
      Step(keys);
      Draw();
    }
  }

  void DieAmongThem(DeathKind kind) {
    GetPlayer().Position = {640, 48 * 17};
    GetLevel().KillPlayer({1, -2}, kind);
  }
};

TEST_F(EveryKindTest, RetriesLeaveNothingBehindInTheWorld) {
  for (const int levelIndex : {0, 19, 25}) {
    LoadEveryKind(levelIndex);
    const physics::World& world = GetPlayfield().GetWorld();
    PlayFrames(1);
    const std::pair counts(world.BodyCount(), world.JointCount());

    for (int retry = 0; retry < 50; ++retry) {
      DieAmongThem(retry % 8 == 7 ? DeathKind::Impact : static_cast<DeathKind>(retry % 8));
      PlayFrames(retry == 0 ? 400 : 10);
      Retry();
      PlayFrames(1);
    }
    EXPECT_EQ(std::pair(world.BodyCount(), world.JointCount()), counts);
  }
}

TEST_F(EveryKindTest, PlayAllocatesNothing) {
  // A first death is reported as an achievement, and makes the null shader store its parameters.
  LoadEveryKind(0);
  DieAmongThem(DeathKind::Whole);
  PlayFrames(10);
  Retry();
  const std::size_t collectibles = Entities().Collectibles.size();
  PlayFrames(1);  // belts make their bodies in their first update

  long before = allocationCount;
  PlayFrames(EntranceUpdates);
  PlayFrames(80, {.Right = true});
  PlayFrames(60, {.Left = true, .Jump = true});
  EXPECT_EQ(allocationCount, before) << "alive";
  ASSERT_TRUE(GetPlayer().IsAlive);
  EXPECT_LT(Entities().Collectibles.size(), collectibles);

  DieAmongThem(DeathKind::Cut1);
  EXPECT_GT(allocationCount, before) << "saving allocates, and that is counted";
  before = allocationCount;
  PlayFrames(600);
  EXPECT_EQ(allocationCount, before) << "dead";

  GameData::IsPlaying = false;
  PlayFrames(30);
  EXPECT_EQ(allocationCount, before) << "paused";
}

}  // namespace
}  // namespace tarn
