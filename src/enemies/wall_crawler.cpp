/*
 * Each update spins the blade, feels for the run's corners with tile probes and moves one step.
 * The table of legs supplies the step's direction and the turn to take for either sense of
 * rotation, and the same table tells the probes which way the run lies.
 */
#include "enemies/wall_crawler.h"

#include "shell/art/enemy_art.h"
#include "shell/asset_loader.h"
#include "stage/placement.h"
#include "stage/sprites.h"

namespace tarn {
namespace {

constexpr float Speed = 85;    // px/s
constexpr float SpinRate = 5;  // radians/s
constexpr Rectangle Contact{-20, -20, 40, 40};

// Where it feels for the run, in px from its centre.
constexpr float ProbeInward = 50;
constexpr float ProbeAhead = 50;
constexpr float ProbeBehind = 38;
constexpr float ProbeBehindAtEnd = 85;

struct Leg {
  Vector2 Ahead;
  CrawlDirection NextClockwise;
  CrawlDirection NextCounterClockwise;
};

// Rows follow the order of CrawlDirection, whose value is the index. Clockwise goes right along
// the top, down, left underneath and up.
constexpr Leg LegOf(CrawlDirection direction) {
  using enum CrawlDirection;
  constexpr std::array<Leg, 4> Legs{{
      {{-1, 0}, Up, Down},
      {{1, 0}, Down, Up},
      {{0, -1}, Right, Left},
      {{0, 1}, Left, Right},
  }};
  return Legs[static_cast<int>(direction)];
}

}  // namespace

WallCrawler::WallCrawler(Stage& stage, Vector2 position, bool clockwise)
    : stage_(stage),
      position_(position),
      isClockwise_(clockwise),
      travelDirection_(clockwise ? CrawlDirection::Right : CrawlDirection::Left) {}

Rectangle WallCrawler::BoundingRectangle() const { return TruncatedAround(position_, Contact); }

void WallCrawler::Update(const GameTime& time) {
  if (!IsActive) return;
  const float seconds = time.ElapsedSeconds();
  spinAngle_ += (isClockwise_ ? SpinRate : -SpinRate) * seconds;

  const Leg leg = LegOf(travelDirection_);
  const CrawlDirection next = isClockwise_ ? leg.NextClockwise : leg.NextCounterClockwise;
  // It always turns toward the run, so the next leg's direction also says where the run lies.
  if (HasReachedCorner(leg.Ahead, LegOf(next).Ahead)) travelDirection_ = next;
  // Still uses the leg read before the turn, so a new direction first moves the blade in the next
  // update.
  velocity_ = leg.Ahead * (Speed * seconds);
  position_ += velocity_;
}

bool WallCrawler::HasReachedCorner(Vector2 ahead, Vector2 inward) const {
  const auto tileAt = [&](float distanceAhead) {
    return TileKindAt(stage_, position_ + inward * ProbeInward + ahead * distanceAhead);
  };
  const bool isRoundingEnd = ahead.x == 0;
  // Going down the right end, the blade's centre is about 38 px past the run, so 50 px inward
  // falls 12 px inside it. The probe trails 85 px above, so it meets the tile once the centre is
  // 85 px below the tile's top.
  if (isRoundingEnd) return tileAt(-ProbeBehindAtEnd) == TileKind::OneWay;
  // Both points must be open, so a single gap narrower than 88 px is not taken for the end.
  return tileAt(-ProbeBehind) == TileKind::Open && tileAt(ProbeAhead) == TileKind::Open;
}

void WallCrawler::Draw(const GameTime&, SpriteBatch& batch) const {
  DrawVariant(batch, AssetLoader::EntitySheet, EnemyArt::CrawlerBlades, KillCount, position_,
              spinAngle_);
}

}  // namespace tarn
