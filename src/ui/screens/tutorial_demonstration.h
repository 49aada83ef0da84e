// The moving half of the tutorial: a script for each page that works the controller's picture and
// the runner together.
#pragma once

#include <array>

#include "player/bounded_runner.h"
#include "shell/animation/sprite_animation.h"

namespace tarn {

enum class TutorialPage { Running = 1, Jumping, Collecting };

class TutorialDemonstration {
 public:
  static constexpr Rectangle FloorBar{645, 519, 500, 64};
  static constexpr Rectangle WallBar{1119, 160, 64, 425};  // only the sparkles meet it

  // Starts as the first page does. Needs the shared art to be loaded.
  TutorialDemonstration();

  float TiltAngle() const { return script_.TiltAngle; }        // radians
  float FingerOffset() const { return script_.FingerOffset; }  // px, negative upward
  bool FingerDown() const { return script_.FingerDown; }
  const BoundedRunner& Runner() const { return runner_; }
  const ParticleEffect& SparkleEffect() const { return sparkleEffect_; }

  void Reset(TutorialPage page);
  void Update(const GameTime& time, TutorialPage page);

  // The clips advance only when they are drawn.
  void DrawRunner(const GameTime& time, SpriteBatch& batch, Color tint) {
    runner_.Draw(time, batch, tint);
  }
  void DrawCollectibles(const GameTime& time, SpriteBatch& batch);

 private:
  // The runner waits, runs right, then runs left; the finger rises, withdraws, then rests.
  enum class Step { First, Second, Third };

  struct Script {
    TimeSpan DemoClock{};
    Step DemoStep = Step::First;
    float TiltAngle = 0;
    float FingerOffset = 0;
    bool FingerDown = false;
  };

  struct Prize {
    Vector2 Position;
    TimeSpan AppearsAt;
    AnimationPlayback Playback;
    float Scale = 0;
    bool IsTaken = false;
  };

  void ShowRunning();
  void ShowJumping();
  void ShowCollecting();
  void AdvanceStep(TimeSpan second, TimeSpan third, TimeSpan end);
  void TiltUpTo(float angle);
  void TiltDownTo(float angle);
  void RunRight();
  void RunLeft();
  bool Take(Prize& prize);

  Script script_;
  BoundedRunner runner_;
  SpriteAnimation collectibleAnimation_;
  std::array<Prize, 2> prizes_{{{{895, 465}, 2500ms}, {{1055, 465}, 2700ms}}};
  ParticleEffect sparkleEffect_;
};

}  // namespace tarn
