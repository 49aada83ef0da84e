/*
 * Runs a whole game on the headless platform and feeds it keys in place of a player's input. The
 * constructor starts the game and hands a screen to the director; each step then leaves its input
 * on that screen before the game updates, and the screen passes it to the playfield.
 */
#include "replay/replay.h"

#include "shell/asset_loader.h"
#include "shell/data/game_data.h"
#include "shell/screens/screen_base.h"

namespace tarn {
namespace {

constexpr float KeyTilt = 0.3f;  // g
constexpr std::uint64_t Seed = 1;

PlayInput InputOf(RouteKeys keys, bool wasJumping) {
  PlayInput input;
  // Left tilts by +0.3 and right by -0.3; left wins if both are set.
  input.Tilt.Acceleration.y = keys.Left ? KeyTilt : keys.Right ? -KeyTilt : 0;
  if (keys.Jump) {
    // A jump held for three updates gives Pressed, Moved, Moved. An update without the key has no
    // touch, so the next jump starts with Pressed again.
    input.Touches.Add(
        {.State = wasJumping ? TouchLocationState::Moved : TouchLocationState::Pressed,
         .Position = MainGame::ScreenBounds.Center().ToVector()});
  }
  return input;
}

}  // namespace

class Replay::Screen : public ScreenBase {
 public:
  std::optional<Playfield> Field;
  PlayInput Input;

  void LoadContent() override { Field.emplace(*Director); }
  void UnloadContent() override { Field.reset(); }

  void Update(const GameTime& time, bool otherScreenHasFocus, bool covered) override {
    ScreenBase::Update(time, otherScreenHasFocus, covered);
    if (GameData::IsPlaying) {
      Field->Update(time, Input);
    } else {
      Field->UpdateStripOffsets(time);
    }
  }

  void Draw(const GameTime& time) override {
    if (GameData::IsPlaying) {
      Field->Draw(time);
    } else {
      Field->DrawStripBackground();
    }
  }
};

Replay::Replay(GraphicsDevice* graphics)
    : Devices(TARN_RESOURCE_DIR), game_(Devices.AsPlatform(graphics)) {
  Random::FixDefaultSeeds(Seed);
  game_.Run();
  AssetLoader::LoadAll(game_.Content());
  GameData::IsPlaying = true;

  auto screen = std::make_unique<Screen>();
  // Taken before the move, which leaves the local pointer empty.
  screen_ = screen.get();
  game_.Director().AddScreen(std::move(screen));
}

Playfield& Replay::GetPlayfield() { return *screen_->Field; }

void Replay::Step(RouteKeys keys) {
  // The old input is still in place while InputOf runs, so its touches tell whether the previous
  // step held jump.
  screen_->Input = InputOf(keys, !screen_->Input.Touches.empty());
  game_.UpdateOnce();
}

void Replay::Play(const Route& route) {
  for (const RouteStep& step : route) {
    for (int i = 0; i < step.Updates; ++i) Step(step.Keys);
  }
}

}  // namespace tarn
