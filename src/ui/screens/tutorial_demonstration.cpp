/*
 * Plays a looping script for each tutorial page. Every update moves the script's clock on, and the
 * page's Show method reads that clock to set the tilt or the finger and to give the runner its
 * orders. Only then is the runner itself updated. The script's state is kept in script_, which
 * Reset clears when a page starts over.
 */
#include "ui/screens/tutorial_demonstration.h"

#include "hazards/collectible.h"
#include "level/play_effects.h"
#include "level/push_out.h"
#include "shell/geometry/rectangle_math.h"

namespace tarn {
namespace {

struct PageStart {
  float RunnerX;
  TimeSpan Clock;
};
// Indexed by page number less one. The jumping page starts at -500 ms, and ShowJumping does
// nothing until the clock reaches zero; later rounds restart at zero and skip that wait.
constexpr PageStart PageStarts[] = {{720, 0s}, {890, -500ms}, {740, 0s}};

constexpr float FullTilt = 0.15f;  // radians
constexpr float RunnerSteering = 0.5f;
constexpr float LeftTurn = 750;  // px, where the runner is no longer pushed
constexpr float RightTurn = 1045;

// Per update.
constexpr float TiltStep = 0.005f;  // radians
constexpr float FingerStep = 0.5f;  // px
constexpr float GrowthStep = 0.1f;

// The axis with the smaller overlap is taken as the side that was hit: a depth of (3, -10) counts
// as a wall, (10, -3) as a floor.
void CollideWithBars(ParticleRecord& sparkle) {
  for (const Rectangle& bar : {TutorialDemonstration::FloorBar, TutorialDemonstration::WallBar}) {
    const Vector2 depth = RectangleMath::OverlapDepth(sparkle.Bounds, bar);
    if (depth == Vector2{}) continue;
    if (std::abs(depth.x) < std::abs(depth.y)) {
      BounceOffWall(sparkle, depth.x);
    } else {
      StopOnFloorOrCeiling(sparkle, depth.y);
    }
  }
  LimitFallSpeed(sparkle);
}

}  // namespace

TutorialDemonstration::TutorialDemonstration()
    : runner_(FloorBar, Vector2(PageStarts[0].RunnerX, FloorBar.Top())),
      collectibleAnimation_(Collectible::CreateAnimation()),
      sparkleEffect_(CreatePickupEffect()) {
  for (Prize& prize : prizes_) prize.Playback.Play(collectibleAnimation_);
}

void TutorialDemonstration::Reset(TutorialPage page) {
  const PageStart& start = PageStarts[static_cast<int>(page) - 1];
  runner_.Respawn(Vector2(start.RunnerX, FloorBar.Top()));
  script_ = {.DemoClock = start.Clock};
  if (page != TutorialPage::Collecting) return;

  runner_.PlayEntrance();
  for (Prize& prize : prizes_) {
    prize.Scale = 0;
    prize.IsTaken = false;
    prize.Playback.SetFrameIndex(0);
  }
}

void TutorialDemonstration::Update(const GameTime& time, TutorialPage page) {
  script_.DemoClock += time.Elapsed;
  sparkleEffect_.Update(time.ElapsedSeconds());
  switch (page) {
    case TutorialPage::Running: ShowRunning(); break;
    case TutorialPage::Jumping: ShowJumping(); break;
    case TutorialPage::Collecting: ShowCollecting(); break;
  }
  ForEachCollidingParticle(sparkleEffect_, CollideWithBars);
  runner_.Update(time);
}

void TutorialDemonstration::DrawCollectibles(const GameTime& time, SpriteBatch& batch) {
  for (Prize& prize : prizes_) {
    if (prize.IsTaken) continue;
    prize.Playback.DrawScaled(time, batch, prize.Position, SpriteEffects::None, prize.Scale);
  }
}

// At 60 updates a second, the 500 ms of the first tilt give 30 steps of 0.005, just enough for
// 0.15. The runner is not put back when the script restarts, so the run to the left has to bring
// it home.
void TutorialDemonstration::ShowRunning() {
  const TimeSpan now = script_.DemoClock;
  if (now >= 1500ms && now < 2000ms) TiltUpTo(FullTilt);
  if (now >= 2600ms && now < 4000ms) TiltDownTo(0);
  if (now >= 4500ms && now < 5500ms) TiltDownTo(-FullTilt);
  if (now >= 5550ms) TiltUpTo(0);

  AdvanceStep(1500ms, 4500ms, 6200ms);
  if (script_.DemoStep == Step::Second) RunRight();
  if (script_.DemoStep == Step::Third) RunLeft();
}

void TutorialDemonstration::ShowJumping() {
  constexpr TimeSpan Press = 1500ms;
  const TimeSpan now = script_.DemoClock;
  if (now < 0s) return;

  // Read before AdvanceStep: in the update that reaches 1500 ms the step is still First, so Jump
  // is called once in a round. With the step moved on beforehand it would not be called at all.
  const Step step = script_.DemoStep;
  if (step == Step::First) script_.FingerOffset -= FingerStep;
  if (step == Step::Second && !script_.FingerDown) script_.FingerOffset += FingerStep;
  // Clears whatever the way back left over, since the finger moves by updates and the steps change
  // by time.
  if (step == Step::Third) script_.FingerOffset = 0;

  if (step == Step::First && now >= Press) runner_.Jump();
  script_.FingerDown = now >= Press && now <= 2000ms;
  AdvanceStep(Press, 3500ms, 4000ms);
}

void TutorialDemonstration::ShowCollecting() {
  const TimeSpan now = script_.DemoClock;
  Take(prizes_.front());
  if (Take(prizes_.back())) runner_.Celebrate();

  for (Prize& prize : prizes_) {
    if (now >= prize.AppearsAt) prize.Scale = prize.Scale >= 1 ? 1 : prize.Scale + GrowthStep;
  }
  // The runner sets off at 3500 ms, when both prizes have had time to grow: the second appears at
  // 2700 ms and needs about ten updates.
  if (prizes_.back().IsTaken) {
    TiltDownTo(0);
  } else if (now >= 3500ms) {
    TiltUpTo(FullTilt);
    RunRight();
  }
  if (now >= 6000ms) Reset(TutorialPage::Collecting);
}

void TutorialDemonstration::AdvanceStep(TimeSpan second, TimeSpan third, TimeSpan end) {
  Step& step = script_.DemoStep;
  if (step == Step::First && script_.DemoClock >= second) step = Step::Second;
  if (step == Step::Second && script_.DemoClock >= third) step = Step::Third;
  if (step == Step::Third && script_.DemoClock >= end) {
    step = Step::First;
    script_.DemoClock = {};
  }
}

// A tilt already past the angle is set to it, which also trims any overshoot of the last step.
void TutorialDemonstration::TiltUpTo(float angle) {
  script_.TiltAngle = script_.TiltAngle >= angle ? angle : script_.TiltAngle + TiltStep;
}

void TutorialDemonstration::TiltDownTo(float angle) {
  script_.TiltAngle = script_.TiltAngle <= angle ? angle : script_.TiltAngle - TiltStep;
}

void TutorialDemonstration::RunRight() {
  if (runner_.Position.x <= RightTurn) runner_.Steer(RunnerSteering);
}

void TutorialDemonstration::RunLeft() {
  if (runner_.Position.x >= LeftTurn) runner_.Steer(-RunnerSteering);
}

// True only in the update that takes the prize, so the sparkles and the celebration start once.
bool TutorialDemonstration::Take(Prize& prize) {
  const HitCircle reach{prize.Position, Collectible::Radius()};
  if (prize.IsTaken || !reach.Intersects(runner_.BoundingRectangle())) return false;
  prize.IsTaken = true;
  sparkleEffect_.Trigger(prize.Position);
  return true;
}

}  // namespace tarn
