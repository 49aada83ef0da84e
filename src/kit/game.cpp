/*
 * Turns real time into updates of a fixed length and draws after them. Tick adds the time since
 * the last call to owed_ and pays it off one Step per UpdateOnce, then calls DrawOnce. UpdateOnce
 * moves the game's own time on and also fills undrawn_, which the next draw empties.
 */
#include "kit/game.h"

#include <algorithm>
#include <utility>

#include "kit/input/input_device.h"

namespace kit {
namespace {

// A 60 Hz display's frames come a little early or late. Counting those as exactly one step keeps
// the loop from running no update in one frame and two in the next.
constexpr TimeSpan Jitter = 2ms;

}  // namespace

Game::Game(Platform platform)
    : platform_(std::move(platform)), content_(platform_.Graphics, platform_.Audio) {}

void Game::Run() {
  for (GameComponent* component : components_) component->Initialize();
  isRunning_ = true;
  ResetElapsedTime();
}

bool Game::Tick() {
  const TimeSpan now = platform_.SystemClock.Now();
  const TimeSpan passed = now - std::exchange(lastTick_, now);
  if (!isActive_) return false;

  // After a long stall owed_ is cut to 6 steps. The loop then runs five updates and leaves one
  // step for the next call, as a single step is below Step + Jitter.
  owed_ = std::min(owed_ + passed, MaxUpdatesPerFrame * Step);
  if (owed_ < Step - Jitter) return false;
  // A frame after 15 ms still gets its update and leaves owed_ at about -1.7 ms, so early frames
  // are paid back later.
  do {
    owed_ -= Step;
    UpdateOnce();
  } while (owed_ >= Step + Jitter);
  DrawOnce();
  return true;
}

TimeSpan Game::TimeUntilNextUpdate() const {
  const TimeSpan passed = platform_.SystemClock.Now() - lastTick_;
  return std::max(Step - owed_ - passed, TimeSpan::zero());
}

void Game::UpdateOnce() {
  total_ += Step;
  undrawn_ += Step;
  platform_.Input.Update(Step);
  for (GameComponent* component : components_) component->Update({total_, Step});
}

void Game::DrawOnce() {
  const GameTime time{total_, std::exchange(undrawn_, TimeSpan::zero())};
  for (GameComponent* component : components_) component->Draw(time);
}

void Game::ResetElapsedTime() {
  lastTick_ = platform_.SystemClock.Now();
  owed_ = TimeSpan::zero();
}

void Game::SetActive(bool active) {
  if (active == isActive_) return;
  isActive_ = active;
  if (active) {
    ResetElapsedTime();
    OnActivated();
  } else {
    OnDeactivated();
  }
}

void Game::UnloadComponents() {
  // Content is unloaded only if Run was called, and only once.
  if (std::exchange(isRunning_, false)) {
    for (GameComponent* component : components_) component->UnloadContent();
  }
  components_.clear();
}

}  // namespace kit
