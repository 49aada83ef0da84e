// A game made of components, and the fixed-step loop that updates and draws them.
#pragma once

#include <vector>

#include "kit/content/content_manager.h"
#include "kit/core/time.h"
#include "kit/platform.h"

namespace kit {

class GameComponent {
 public:
  virtual ~GameComponent() = default;

  virtual void Initialize() { LoadContent(); }
  virtual void LoadContent() {}
  virtual void UnloadContent() {}
  virtual void Update(const GameTime&) {}
  virtual void Draw(const GameTime&) {}
};

class Game {
 public:
  static constexpr TimeSpan Step{166'667};

  // After a stall the game catches up by this many updates at most, and lets the rest go.
  static constexpr int MaxUpdatesPerFrame = 6;

  explicit Game(Platform platform);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  virtual ~Game() = default;

  const Platform& GetPlatform() const { return platform_; }
  ContentManager& Content() { return content_; }

  // Components are borrowed, and run in the order they were added.
  void AddComponent(GameComponent& component) { components_.push_back(&component); }

  // Initialises the components and returns; the platform then calls Tick for every frame.
  void Run();

  // Runs the updates that are due by the clock and, if there were any, one draw. Returns whether
  // it drew. An inactive game does neither.
  bool Tick();
  TimeSpan TimeUntilNextUpdate() const;

  // The two halves of a frame, for callers that set the pace themselves. A draw receives the time
  // of all updates since the last one, because animations advance inside draws.
  void UpdateOnce();
  void DrawOnce();

  // Forgets the real time that has passed since the last frame, after something slow.
  void ResetElapsedTime();

  TimeSpan TotalTime() const { return total_; }

  // A game starts active.
  bool IsActive() const { return isActive_; }
  void SetActive(bool active);

 protected:
  virtual void OnActivated() {}
  virtual void OnDeactivated() {}

  // For the destructor of the class that owns the components.
  void UnloadComponents();

 private:
  Platform platform_;
  ContentManager content_;
  std::vector<GameComponent*> components_;
  bool isRunning_ = false;
  bool isActive_ = true;
  TimeSpan total_{};
  TimeSpan undrawn_{};
  TimeSpan lastTick_{};
  TimeSpan owed_{};  // real time not yet turned into updates
};

}  // namespace kit
