#include "desktop/desktop_platform.h"

#include <malloc.h>

#include <set>
#include <thread>
#include <utility>

#include "desktop/input/input_events.h"
#include "desktop/services/directories.h"
#include "desktop/services/draft_sweep.h"
#include "kit/core/log.h"

namespace desktop {
namespace {

constexpr TimeSpan InactivePollTime = 50ms;

std::unique_ptr<AlDevice> OpenSpeakers() {
  try {
    return std::make_unique<AlDevice>();
  } catch (const std::runtime_error& error) {
    Log(LogLevel::Warning, std::string(error.what()) + "; playing without sound");
    return nullptr;
  }
}

// Left to itself, the C library soon puts even whole pictures on its heap, where those that come
// and go with the screens leave some 25 MiB of holes.
void KeepLargeBlocksOffTheHeap() { mallopt(M_MMAP_THRESHOLD, 128 * 1024); }

bool IsFullscreenKey(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SDLK_F11;
}

}  // namespace

DesktopPlatform::DesktopPlatform(DesktopSettings settings)
    : settings_(std::move(settings)),
      graphics_(settings_.Window),
      audio_(OpenSpeakers()),
      playerStore_(FindDataDirectory(settings_.Name)),
      documents_(playerStore_.Root() / "documents", playerStore_),
      privateStore_(playerStore_.Root() / "private", playerStore_) {
  KeepLargeBlocksOffTheHeap();
  RemoveAbandonedDrafts({{playerStore_.Root(), {LocalPlayer::Saves}},
                         {documents_.Root(), settings_.SavedInDocuments},
                         {privateStore_.Root(), settings_.SavedInPrivateStore}});
  NameLinksThatLeadNowhere();
}

// Named once, at start. Each save there is refused while the folder is not there, and once it
// comes it is no folder of the game's in this run. A link at the data folder stands in the way of
// all three stores, and is named once.
void DesktopPlatform::NameLinksThatLeadNowhere() const {
  std::set<std::string> named;
  for (const auto& [store, name] : {std::pair<const FileStorage&, std::string_view>{documents_, ""},
                                    {privateStore_, ""},
                                    {playerStore_, LocalPlayer::RecordFile}}) {
    const std::optional<std::string> reason = store.LinkLeadingNowhere(name);
    if (reason && named.insert(*reason).second) {
      Log(LogLevel::Warning, *reason +
                                 ": the game saves nothing there in this run, and reads "
                                 "what is there at its next start");
    }
  }
}

Platform DesktopPlatform::AsPlatform() {
  return {.Graphics = graphics_,
          .Audio = audio_ ? static_cast<AudioDevice&>(*audio_) : silence_,
          .Input = input_,
          .SystemClock = clock_,
          .Documents = documents_,
          .PrivateStore = privateStore_,
          .AlertViews = panel_,
          .LinkOpener = links_,
          .MusicPlayer = deviceMusic_,
          .Gamer = player_,
          .Network = network_,
          .Usage = analytics_,
          .ResourceDirectory = FindResourceDirectory(settings_.Name),
          .ApplicationVersion = settings_.Version};
}

void DesktopPlatform::RunFrames(Game& game) {
  graphics_.Window().SetIcon(game.Content().RootDirectory / (settings_.Icon + ".png"));
  InputEvents inputEvents(input_, graphics_);
  Painter painter(graphics_, game.Content(), settings_.Art);
  for (;;) {
    // Sleeping comes before reading the events, so that each update gets the freshest input.
    std::this_thread::sleep_for(game.IsActive() ? game.TimeUntilNextUpdate() : InactivePollTime);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      if (event.type == SDL_QUIT) return;
      if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event, game);
      if (IsFullscreenKey(event)) graphics_.Window().ToggleFullscreen();
      inputEvents.Handle(event);
    }
    if (!game.IsActive()) input_.LetGoOfEverything();
    if (audio_) audio_->Update();
    network_.Update();
    if (game.IsActive() || needsRedraw_) RunFrame(game, painter);
  }
}

void DesktopPlatform::HandleWindowEvent(const SDL_Event& event, Game& game) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetActive(game, true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: SetActive(game, false); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: needsRedraw_ = true; break;
    default: break;
  }
}

// A window without focus stands still, sound and all. Else a level would run on while the player
// is elsewhere: its clock, its dangers, and the steering it last read, with no input to change it.
void DesktopPlatform::SetActive(Game& game, bool active) {
  if (active == game.IsActive()) return;
  game.SetActive(active);
  if (audio_) audio_->SetSuspended(!active);
}

void DesktopPlatform::RunFrame(Game& game, Painter& painter) {
  const TimeSpan before = game.TotalTime();
  graphics_.BeginFrame();
  if (!game.Tick()) {
    if (!needsRedraw_) return;
    game.DrawOnce();
  }
  needsRedraw_ = false;

  const TimeSpan elapsed = game.TotalTime() - before;
  graphics_.SetRenderTarget(nullptr);
  focusFrame_.Draw(painter, input_.Focus(), elapsed);
  panel_.Draw(painter, elapsed);
  banner_.Draw(painter, elapsed);
  graphics_.Window().Present();
}

}  // namespace desktop
