/*
 * Runs the chargers as a cycle of four phases: Waiting, Dropping, Resting and Rising. All sizes
 * share the code in ChargerEnemy, and their constructors differ only in the ChargerDesign they
 * pass, which is held by reference and so must outlive them. Update turns the eye, steps through
 * the phases and then pushes the body out of tiles. One timer serves both the rest and a timed
 * charger's wait.
 */
#include "enemies/charger.h"

#include <span>

#include "shell/art/enemy_art.h"
#include "shell/asset_loader.h"
#include "shell/audio/audio_manager.h"
#include "shell/geometry/rectangle_math.h"
#include "stage/aiming.h"
#include "stage/placement.h"
#include "stage/sprites.h"

namespace tarn {

// Rectangles are in px from the charger's centre.
struct ChargerDesign {
  std::span<const Rectangle> Bodies;  // by kill count
  Rectangle Eye;
  // Without one, a timed charger is drawn with no eye at all.
  std::optional<Rectangle> TimedEye;
  float EyeLift;  // px above the centre
  Rectangle Contact;
  int DetectionMargin;  // px beyond each side of the body
  float DropSpeed;      // px/s
  // Holds for the first wait only, because CountDown reloads PauseTime: a timed large charger
  // waits 1200 ms, then 300 ms in each later round.
  TimeSpan FirstTimedWait;
  void (*PlayLandingSound)();
  int ShakeAmplitude;       // px
  TimeSpan ShakeExtension;  // added to a shake that is already running
  bool TimedExtendsShake;
};

namespace {

constexpr int DetectionHeight = 480;  // px, from the top of the body
constexpr float RiseSpeed = 200;      // px/s
constexpr TimeSpan PauseTime = 300ms;

constexpr ChargerDesign Small{
    .Bodies = EnemyArt::SmallChargerBodies,
    .Eye = EnemyArt::SmallChargerEye,
    .EyeLift = 3,
    .Contact = {-20, -18, 40, 36},
    .DetectionMargin = 12,
    .DropSpeed = 600,
    .PlayLandingSound = AudioManager::PlaySmallImpactSound,
    .ShakeAmplitude = 3,
    .ShakeExtension = 100ms,
};

constexpr ChargerDesign Medium{
    .Bodies = EnemyArt::MediumChargerBodies,
    .Eye = EnemyArt::MediumChargerEye,
    .EyeLift = 6,
    .Contact = {-52, -42, 104, 80},
    .DropSpeed = 550,
    .FirstTimedWait = PauseTime,
    .PlayLandingSound = AudioManager::PlayMediumImpactSound,
    .ShakeAmplitude = 7,
    .ShakeExtension = 250ms,
    .TimedExtendsShake = false,
};

constexpr ChargerDesign Large{
    .Bodies = EnemyArt::LargeChargerBodies,
    .Eye = EnemyArt::LargeChargerEye,
    .TimedEye = EnemyArt::LargeChargerBar,
    .EyeLift = 9,
    .Contact = {-80, -60, 160, 120},
    .DropSpeed = 550,
    .FirstTimedWait = 1200ms,
    .PlayLandingSound = AudioManager::PlayLargeImpactSound,
    .ShakeAmplitude = 9,
    .ShakeExtension = 250ms,
    .TimedExtendsShake = true,
};

}  // namespace

SmallCharger::SmallCharger(Stage& stage, Vector2 position)
    : ChargerEnemy(stage, position, Small, false) {}

MediumCharger::MediumCharger(Stage& stage, Vector2 position, bool timed)
    : ChargerEnemy(stage, position, Medium, timed) {}

LargeCharger::LargeCharger(Stage& stage, Vector2 position, bool timed)
    : ChargerEnemy(stage, position, Large, timed) {}

ChargerEnemy::ChargerEnemy(Stage& stage, Vector2 position, const ChargerDesign& design, bool timed)
    : stage_(stage),
      design_(design),
      position_(position),
      isTimed_(timed),
      timer_(timed ? design.FirstTimedWait : PauseTime) {}

// Every phase but Rising counts as down, so asking for +1 during a drop or a rest changes nothing.
// From Rising, +1 leads to Waiting, not straight into a drop.
void ChargerEnemy::SetDirection(int direction) {
  if (direction == Direction()) return;
  phase_ = direction < 0 ? ChargerPhase::Rising : ChargerPhase::Waiting;
}

Rectangle ChargerEnemy::BodyRectangle() const {
  // The first body gives the size whatever KillCount is, so a change of look never changes the
  // collisions.
  return RoundedAround(position_, FromCentre(design_.Bodies.front()));
}

Rectangle ChargerEnemy::ContactRectangle() const {
  return RoundedAround(position_, design_.Contact);
}

Rectangle ChargerEnemy::DetectionRectangle() const {
  Rectangle area = BodyRectangle().Inflated(design_.DetectionMargin, 0);
  // Only the height is replaced, so the area still starts at the top of the body and reaches down
  // 480 px from there.
  area.Height = DetectionHeight;
  return area;
}

void ChargerEnemy::Update(const GameTime& time) {
  if (!isTimed_) {
    eyeAngle_ =
        TurnAngleToward(position_, WatchedPoint(stage_.GetPlayerView()), eyeAngle_, AimTurnSpeed);
  }

  // Tiles are met as the body stood before it moves, so a landing sinks in for one frame.
  const Rectangle body = BodyRectangle();
  // The leading edge is the bottom, or the top while rising.
  const Point edge = CellAt(position_ + Vector2(0, body.Height / 2 * Direction()));
  // The row is fixed here, but tileAhead adds the direction at the time of its call. With the
  // bottom edge in row 10, a drop tests row 10, while the update that turns a rest into a rise
  // tests row 8.
  const int rowBehindEdge = edge.Y - Direction();
  const auto tileAhead = [&] { return stage_.GetTileKind(edge.X, rowBehindEdge + Direction()); };

  // A phase that ends hands over to the next within the same update.
  if (phase_ == ChargerPhase::Waiting) Wait(time);
  // The tests follow the order of the cycle, so a landing begins its rest at once. Only the return
  // to Waiting, set last, has to wait for the next update.
  if (phase_ == ChargerPhase::Dropping) {
    Move(design_.DropSpeed, time);
    if (IsBlockOrLedge(tileAhead())) Land();
  }
  if (phase_ == ChargerPhase::Resting && CountDown(time)) phase_ = ChargerPhase::Rising;
  if (phase_ == ChargerPhase::Rising) {
    Move(-RiseSpeed, time);
    if (EndsPatrol(tileAhead())) Stop(ChargerPhase::Waiting);
  }
  PushOutOfTiles(body);
}

bool ChargerEnemy::CountDown(const GameTime& time) {
  timer_ -= time.Elapsed;
  // Exactly zero still counts as running: 300 ms in steps of 100 ms ends on the fourth call. The
  // reload drops any overshoot and readies the timer for the next phase that counts.
  if (timer_ >= TimeSpan::zero()) return false;
  timer_ = PauseTime;
  return true;
}

void ChargerEnemy::Wait(const GameTime& time) {
  const PlayerView& player = stage_.GetPlayerView();
  const bool drops =
      isTimed_ ? CountDown(time)
               : player.IsAlive && player.BoundingRectangle().Intersects(DetectionRectangle());
  if (drops) phase_ = ChargerPhase::Dropping;
}

void ChargerEnemy::Move(float speed, const GameTime& time) {
  // This is the distance for one update, not a speed: 600 px/s over a step of 1/60 s gives 10 px.
  velocity_ = {0, speed * time.ElapsedSeconds()};
  position_ += velocity_;
}

void ChargerEnemy::Stop(ChargerPhase next) {
  velocity_ = {};
  phase_ = next;
}

void ChargerEnemy::Land() {
  Stop(ChargerPhase::Resting);
  design_.PlayLandingSound();

  if (stage_.IsShaking) {
    // A timed medium charger leaves a running shake as it is, its strength included.
    if (isTimed_ && !design_.TimedExtendsShake) return;
    stage_.ShakeTime += design_.ShakeExtension;
  }
  stage_.IsShaking = true;
  // The latest landing sets the strength, even a weaker one: a small charger turns a running 9
  // into 3.
  stage_.ShakeAmplitude = design_.ShakeAmplitude;
}

void ChargerEnemy::PushOutOfTiles(Rectangle body) {
  ForEachCellUnder(body, [&](int column, int row) {
    if (stage_.GetTileKind(column, row) == TileKind::Open) return;
    const Vector2 depth = RectangleMath::OverlapDepth(body, Stage::GetTileBounds(column, row));
    if (depth == Vector2{}) return;
    position_.y += depth.y;
    // Measured again after each push, so that a second floor tile beside the first does not add
    // the same depth twice.
    body = BodyRectangle();
  });
}

void ChargerEnemy::Draw(const GameTime&, SpriteBatch& batch) const {
  const Texture2D& sheet = AssetLoader::EntitySheet;
  DrawVariant(batch, sheet, design_.Bodies, KillCount, position_);

  const Vector2 socket = position_ - Vector2(0, design_.EyeLift);
  if (!isTimed_) {
    DrawCentred(batch, sheet, design_.Eye, socket, eyeAngle_);
  } else if (design_.TimedEye) {
    DrawCentred(batch, sheet, *design_.TimedEye, socket);
  }
}

}  // namespace tarn
