// Picks the clip that suits what a running figure is doing, and draws it.
#pragma once

#include <array>

#include "kit/core/random.h"
#include "player/motion.h"
#include "shell/animation/actor_animation.h"

namespace tarn {

// Clips follow one another by their frames, which advance only when the figure is drawn.
class ClipChooser {
 public:
  // What keeps a figure that has lost the ground for a moment from looking airborne.
  struct Footing {
    bool InSlopeZone = false;
    bool IsOnPlatform = false;
    bool WasOnPlatform = false;
  };

  // From which strides the figure shows that it has run off an edge.
  enum class RunOff { FullRunOnly, AnyRun };

  // Needs the shared art to be loaded.
  ClipChooser(const Figure& figure, const Motion& motion, RunOff runOff);
  ClipChooser(const ClipChooser&) = delete;
  ClipChooser& operator=(const ClipChooser&) = delete;

  const ActorAnimator& Animator() const { return animator_; }
  SpriteEffects Flip() const { return flip_; }
  bool HasSpawnEnded() const { return HasEnded(spawn_); }

  // These change the picture and nothing else.
  void PlaySpawn() { animator_.Play(spawn_); }
  void PlayCelebration() { animator_.Play(celebrate_); }
  void PlayDeath() { animator_.Play(death_); }

  void Reset();  // idle and facing right
  void EndSpawn();
  void StartJump();
  void StartLaunch(bool isShown);
  void PassTop();

  // The steps of an update, in this order.
  void Fidget(const GameTime& time);
  void PaceRun();
  void Choose(Footing footing);
  void FallIfUnsupported();

  void Draw(const GameTime& time, SpriteBatch& batch, Color tint);

 private:
  // On the ground one of these is set; in the air they overlap.
  struct State {
    bool IsIdle = false;
    bool IsStartingRun = false;
    bool IsRunning = false;
    bool IsRising = false;
    bool IsFallStarting = false;
    bool IsFalling = false;
    bool IsLanding = false;
  };

  bool HasEnded(const ActorAnimation& clip) const {
    return animator_.FrameIndex() >= clip.FrameCount - 1;
  }
  void Enter(const ActorAnimation& clip, State state);
  void StartFalling();

  void ChooseWhileRunning();
  void ChooseWhileStanding();
  void ChooseWhileFalling();
  void ChooseWhileRising();
  bool HasRunOff(Footing footing) const;

  const Figure& figure_;
  const Motion& motion_;
  RunOff runOffRule_;

  ActorAnimation idle_{RunnerClips::Idle};
  std::array<ActorAnimation, 3> fidgets_{ActorAnimation{RunnerClips::IdleVariation1},
                                         ActorAnimation{RunnerClips::IdleVariation2},
                                         ActorAnimation{RunnerClips::IdleVariation3}};
  ActorAnimation runStart_{RunnerClips::StartRunning};
  ActorAnimation run_{RunnerClips::Run};
  ActorAnimation runStop_{RunnerClips::StopRunning};
  ActorAnimation runOff_{RunnerClips::LeaveGround};
  ActorAnimation jump_{RunnerClips::TakeOff};
  ActorAnimation fallStart_{RunnerClips::Airborne};
  ActorAnimation fall_{RunnerClips::Fall};
  ActorAnimation land_{RunnerClips::Land};
  ActorAnimation spawn_{RunnerClips::Entrance};
  ActorAnimation celebrate_{RunnerClips::Celebrate};
  ActorAnimation death_{RunnerClips::Placeholder};

  ActorAnimator animator_;
  SpriteEffects flip_ = SpriteEffects::None;
  State state_;
  TimeSpan stillTime_{};
  const ActorAnimation* fidget_ = nullptr;  // the one that is playing
  Random random_;
};

}  // namespace tarn
