/*
 * Turns a figure's speed, footing and jump time into a clip, and keeps in state_ what it was
 * doing, since the next clip depends on that. Choose sorts an update into running, standing,
 * falling, rising or running off an edge, and changes clip and state to suit. FallIfUnsupported
 * then catches a figure in the air, outside a jump, that is not yet marked as falling.
 */
#include "player/clip_chooser.h"

namespace tarn {
namespace {

constexpr TimeSpan FidgetDelay = 5s;

// Speeds in px/s.
constexpr float MovingSpeed = 0.02f;
constexpr float TurningSpeed = 0.1f;
constexpr float RisingSpeed = 0.1f;
constexpr float FallingSpeed = 200;

// Times in s.
constexpr float SlowestRunFrame = 0.08f;
constexpr float RunFrameSaving = 0.047f;  // at top speed
constexpr float TakeOffEnd = 0.1f;        // into a jump
constexpr float TuckStart = 0.16f;

}  // namespace

ClipChooser::ClipChooser(const Figure& figure, const Motion& motion, RunOff runOff)
    : figure_(figure), motion_(motion), runOffRule_(runOff) {
  PlayDeath();  // an empty frame, until the owner chooses another
}

void ClipChooser::Reset() {
  Enter(idle_, {.IsIdle = true});
  flip_ = SpriteEffects::None;
  stillTime_ = {};
  fidget_ = nullptr;
}

void ClipChooser::EndSpawn() {
  animator_.Play(idle_);
  // The other flags stay, so a fall that began during the entrance is still known.
  state_.IsIdle = true;
}

void ClipChooser::StartJump() { Enter(jump_, {.IsRising = true, .IsLanding = state_.IsLanding}); }

void ClipChooser::StartLaunch(bool isShown) {
  state_ = {};
  if (isShown) animator_.Play(jump_);
}

void ClipChooser::PassTop() {
  animator_.Play(fallStart_);
  // IsRising stays set here, for a figure that is still going up; StartFalling clears it.
  state_.IsFallStarting = true;
}

void ClipChooser::Fidget(const GameTime& time) {
  if (figure_.Velocity == Vector2{}) {
    stillTime_ += time.Elapsed;
  } else {
    stillTime_ = {};
    fidget_ = nullptr;
  }
  if (stillTime_ <= FidgetDelay) return;

  if (fidget_ != nullptr && HasEnded(*fidget_)) {
    animator_.Play(idle_);
    // The count starts again, so the next fidget is at least five seconds away.
    stillTime_ = {};
    fidget_ = nullptr;
  } else if (fidget_ == nullptr && HasEnded(idle_)) {
    fidget_ = &fidgets_[random_.Next(std::ssize(fidgets_))];
    animator_.Play(*fidget_);
  }
}

void ClipChooser::PaceRun() {
  const float speed = std::abs(figure_.Velocity.x);
  // At half of top speed a frame lasts 0.0565 s, at top speed 0.033 s; standing still keeps the
  // last value.
  if (speed != 0) run_.FrameTime = SlowestRunFrame - RunFrameSaving * (speed / Motion::TopSpeed);
}

void ClipChooser::Choose(Footing footing) {
  const Vector2 velocity = figure_.Velocity;
  const bool isCarried = footing.InSlopeZone || footing.IsOnPlatform || footing.WasOnPlatform;
  if (figure_.IsOnGround && std::abs(velocity.x) > MovingSpeed) {
    ChooseWhileRunning();
  } else if (figure_.IsOnGround) {
    ChooseWhileStanding();
  } else if (velocity.y > FallingSpeed && !isCarried) {
    ChooseWhileFalling();
  } else if (velocity.y < -RisingSpeed && !footing.InSlopeZone) {
    ChooseWhileRising();
  } else if (HasRunOff(footing)) {
    Enter(runOff_, {.IsFalling = true});
  }
}

void ClipChooser::FallIfUnsupported() {
  if (motion_.JumpTime != 0 || figure_.IsOnGround) return;
  if (!state_.IsFallStarting && !state_.IsFalling) StartFalling();
}

void ClipChooser::Draw(const GameTime& time, SpriteBatch& batch, Color tint) {
  // Between -0.1 and 0.1 px/s neither line applies, and the figure faces as before.
  if (figure_.Velocity.x < -TurningSpeed) flip_ = SpriteEffects::FlipHorizontally;
  if (figure_.Velocity.x > TurningSpeed) flip_ = SpriteEffects::None;
  animator_.Draw(time, batch, figure_.Position, flip_, tint);
}

void ClipChooser::Enter(const ActorAnimation& clip, State state) {
  animator_.Play(clip);
  // Replaces the whole state: a flag that the caller does not name is cleared.
  state_ = state;
}

void ClipChooser::StartFalling() {
  PassTop();
  state_.IsRising = false;
}

void ClipChooser::ChooseWhileRunning() {
  // The starting stride follows idling only; a runner who has just landed goes straight into the
  // run.
  if (state_.IsIdle) {
    Enter(runStart_, {.IsStartingRun = true, .IsRising = state_.IsRising});
  } else if (!state_.IsStartingRun || HasEnded(runStart_)) {
    Enter(run_, {.IsRunning = true, .IsRising = state_.IsRising});
  }
}

void ClipChooser::ChooseWhileStanding() {
  if (state_.IsFalling || state_.IsFallStarting) {
    Enter(land_, {.IsLanding = true});
  } else if (state_.IsLanding) {
    if (HasEnded(land_)) Enter(idle_, {.IsIdle = true});
  } else if (state_.IsRunning) {
    // IsRunning stays set until the clip ends, so the next update comes back here.
    animator_.Play(runStop_);
    if (HasEnded(runStop_)) Enter(idle_, {.IsIdle = true});
  } else if (fidget_ == nullptr) {
    Enter(idle_, {.IsIdle = true});
  }
}

void ClipChooser::ChooseWhileFalling() {
  if (state_.IsFalling) return;
  if (!state_.IsFallStarting) {
    // A figure that did not rise is left to FallIfUnsupported.
    if (state_.IsRising) StartFalling();
  } else if (HasEnded(fallStart_)) {
    animator_.Play(fall_);
    state_.IsFalling = true;
    state_.IsFallStarting = state_.IsRising = false;
  }
}

void ClipChooser::ChooseWhileRising() {
  // From 0.1 s up to 0.16 s neither line applies, and the present clip stays.
  if (motion_.JumpTime < TakeOffEnd) animator_.Play(jump_);
  if (motion_.JumpTime >= TuckStart) PassTop();
  if (!state_.IsRising) {
    animator_.Play(jump_);
    state_.IsRising = true;
  }
}

bool ClipChooser::HasRunOff(Footing footing) const {
  const bool wasRunning =
      state_.IsRunning || (state_.IsStartingRun && runOffRule_ == RunOff::AnyRun);
  // Leaving a platform counts at any speed, also for a figure that stood still on it.
  return (wasRunning && !footing.InSlopeZone) || footing.WasOnPlatform;
}

}  // namespace tarn
