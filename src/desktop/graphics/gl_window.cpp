/*
 * Opens an SDL window with an OpenGL ES 3 context and owns both. The constructor's order matters:
 * the driver is chosen before SDL's video starts, the context's attributes are set before the
 * window is created, and libraries are pinned once the context has loaded its driver. A failure on
 * the way throws, and Handles releases what exists by then.
 */
#include "desktop/graphics/gl_window.h"

#include <SDL_image.h>
#include <dlfcn.h>
#include <link.h>

#include <string_view>
#include <vector>

#include "desktop/graphics/letterbox.h"
#include "desktop/owned.h"
#include "desktop/quiet_standard_error.h"
#include "desktop/sdl.h"
#include "kit/content/content_error.h"

namespace desktop {
namespace {

constexpr const char* NoDisplay = "there is no display to open a window on";
constexpr const char* NoGles = "OpenGL ES 3 is not available";
// A window of 1280 x 768 can shrink to 320 x 192.
constexpr int SmallestWindowDivisor = 4;

// The reset removes the override an earlier offscreen window may have left. The override is needed
// to win over a driver named in the environment.
void ChooseDriver(bool offscreen) {
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

  // Whoever polls no events would never hear of the signals that SDL turns into events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
}

// Without a display SDL falls back to a driver that shows nothing, and the game would seem to hang.
void RejectUnaskedBlindDriver() {
  // A driver named by a hint or the environment was asked for, even a blind one, so offscreen
  // windows pass here.
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked != nullptr && *asked != '\0') return;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") throw std::runtime_error(NoDisplay);
}

void AskForGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // Quads are drawn without a depth test, so no depth buffer is needed.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// A graphics driver that is unloaded leaves its caches behind, which a leak checker then reports
// under no library's name. Kept loaded, it still owns them.
void KeepLibrariesLoaded() {
  std::vector<const char*> names;
  const auto list = [](dl_phdr_info* library, std::size_t, void* found) {
    static_cast<decltype(names)*>(found)->push_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(list, &names);
  // RTLD_NOLOAD loads nothing new; it only lets RTLD_NODELETE mark what is already there.
  for (const char* name : names) dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// Looks at the first display only. A size that fits, or a display that cannot be measured, leaves
// the size unchanged.
Point FitToDisplay(Point size) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  if (size.X <= usable.w && size.Y <= usable.h) return size;
  return Truncate(Letterbox(size, {usable.w, usable.h}).Size());
}

}  // namespace

// Members are destroyed in reverse, as SDL needs it: the context, then the window, then the video
// subsystem.
struct GlWindow::Handles {
  SdlSubsystem Video{SDL_INIT_VIDEO, NoDisplay};
  Owned<SDL_Window, SDL_DestroyWindow> Window;
  Owned<void, SDL_GL_DeleteContext> Context;
};

GlWindow::GlWindow(const WindowSettings& settings) {
  const QuietStandardError quiet;
  ChooseDriver(settings.IsOffscreen);
  handles_ = std::make_unique<Handles>();
  RejectUnaskedBlindDriver();
  AskForGles3();

  const Point size = settings.IsOffscreen ? settings.Size : FitToDisplay(settings.Size);
  SDL_Window* window = SDL_CreateWindow(
      settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.X, size.Y,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) throw SdlError(NoGles);
  // Owned at once, so that a throw below still destroys the window.
  handles_->Window.reset(window);
  SDL_SetWindowMinimumSize(window, size.X / SmallestWindowDivisor, size.Y / SmallestWindowDivisor);

  handles_->Context.reset(SDL_GL_CreateContext(window));
  if (!handles_->Context) throw SdlError(NoGles);
  KeepLibrariesLoaded();
  SDL_GL_SetSwapInterval(1);  // where this fails, the frame loop's sleep sets the pace
}

// Defined here because unique_ptr needs the complete Handles to delete it.
GlWindow::~GlWindow() = default;

Point GlWindow::SizeInPoints() const {
  Point size;
  SDL_GetWindowSize(handles_->Window.get(), &size.X, &size.Y);
  return size;
}

Point GlWindow::SizeInPixels() const {
  Point size;
  SDL_GL_GetDrawableSize(handles_->Window.get(), &size.X, &size.Y);
  return size;
}

void GlWindow::SetIcon(const std::filesystem::path& file) {
  // The surface may be freed on return, as SDL keeps its own copy of the icon.
  const Owned<SDL_Surface, SDL_FreeSurface> icon(IMG_Load(file.c_str()));
  if (!icon) throw ContentError(file, "is missing or not a picture");
  SDL_SetWindowIcon(handles_->Window.get(), icon.get());
}

void GlWindow::ToggleFullscreen() {
  SDL_Window* window = handles_->Window.get();
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test recognizes the mode set below.
  const bool isFullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GlWindow::Present() { SDL_GL_SwapWindow(handles_->Window.get()); }

}  // namespace desktop
