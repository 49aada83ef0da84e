/*
 * Runs the whole program on headless devices, with a clock that is moved by hand. Launch builds a
 * Run and must come first, since the other calls reach through run_. Step then moves clock and
 * game together and draws only now and then, while Look draws at once without an update.
 */
#include "app/app_fixture.h"

#include "shell/asset_loader.h"

namespace tarn {
namespace {

// Measured in game time, as Await adds one Game::Step for each update, so a slow machine does not
// use it up sooner.
constexpr TimeSpan Patience = 20s;

}  // namespace

AppFixture::Run::Run(HeadlessPlatform& devices, Storage& playerStore)
    : Player(playerStore, Panel, Banner),
      App({.Graphics = devices.Graphics,
           .Audio = devices.Audio,
           .Input = Input,
           .SystemClock = devices.SystemClock,
           .Documents = devices.Documents,
           .PrivateStore = devices.PrivateStore,
           .AlertViews = Panel,
           .LinkOpener = devices.LinkOpener,
           .MusicPlayer = devices.MusicPlayer,
           .Gamer = Player,
           .Network = devices.Network,
           .Usage = devices.Usage,
           .ResourceDirectory = devices.ResourceDirectory}) {
  App.FinishedLaunching();
  // Needs the game's content, so it can only be made once the program has launched.
  Painter.emplace(devices.Graphics, App.GetGame().Content(),
                  desktop::OverlayArt{std::string(AssetLoader::MenuFont.Name),
                                      std::string(AssetLoader::ResultFont.Name),
                                      std::string(AssetLoader::WhitePixel.Name)});
}

AppFixture::AppFixture() : Devices(TARN_RESOURCE_DIR) { Random::FixDefaultSeeds(1); }

void AppFixture::TearDown() { EXPECT_THAT(paintAudit_.BlankRectangles(), testing::IsEmpty()); }

void AppFixture::Launch() {
  // Destroys the earlier run before building the next, so two never share the devices.
  run_.emplace(Devices, playerStore_);
  undrawnUpdates_ = 0;
}

TouchTargets AppFixture::Targets() {
  // An open sheet takes the input ahead of any screen.
  return OpenSheet() != nullptr ? run_->Panel.GetTouchTargets()
                                : Top<ScreenBase>()->GetTouchTargets();
}

const LevelScreen& AppFixture::PlayScreen() {
  if (Top<LevelScreen>() == nullptr) throw std::runtime_error("no level is being played");
  return *Top<LevelScreen>();
}

void AppFixture::Step(int updates) {
  for (int update = 0; update < updates; ++update) {
    Devices.SystemClock.Time += Game::Step;
    GetGame().UpdateOnce();
    // With three updates to a draw, Step(7) from zero draws after the third and sixth and carries
    // one over. The test is >= because UpdatesPerDraw may be lowered below the count in mid-run.
    if (++undrawnUpdates_ >= UpdatesPerDraw) Draw();
  }
}

void AppFixture::Draw() {
  // Panel and banner get all the time since the last draw, and the count is reset: a second draw
  // straight after passes zero.
  const TimeSpan elapsed = std::exchange(undrawnUpdates_, 0) * Game::Step;
  GetGame().DrawOnce();
  run_->Panel.Draw(*run_->Painter, elapsed);
  run_->Banner.Draw(*run_->Painter, elapsed);
}

DrawnFrame AppFixture::Look() {
  return DrawnFrame(Devices.Graphics, [this] { Draw(); });
}

void AppFixture::Await(const std::string& what, const std::function<bool()>& condition) {
  // The condition is tried before the first step, so one that already holds costs no update.
  for (TimeSpan waited{}; !condition(); waited += Game::Step) {
    if (waited > Patience) throw std::runtime_error("waited in vain for " + what);
    Step();
  }
}

}  // namespace tarn
