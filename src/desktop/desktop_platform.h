// Everything a game runs on, on a Linux desktop, and the loop that runs its frames.
#pragma once

#include "desktop/audio/al_device.h"
#include "desktop/graphics/gl_device.h"
#include "desktop/input/desktop_input.h"
#include "desktop/overlay/focus_frame.h"
#include "desktop/services/file_storage.h"
#include "desktop/services/local_player.h"
#include "desktop/services/route_reachability.h"
#include "desktop/services/small_services.h"
#include "kit/game.h"
#include "kit/headless/null_audio_device.h"
#include "kit/services/saved_files.h"

union SDL_Event;

namespace desktop {

struct DesktopSettings {
  std::string Name;  // of the program, and of its folders
  std::string Version;
  WindowSettings Window;
  OverlayArt Art;
  std::string Icon;  // a picture of the content
  // What the game saves in its two stores, of which the start clears away what crashes left.
  std::vector<SavedFiles> SavedInDocuments;
  std::vector<SavedFiles> SavedInPrivateStore;
};

class DesktopPlatform {
 public:
  // Throws std::runtime_error if there is no display or no OpenGL ES 3. Without a sound device it
  // warns, and stays silent.
  explicit DesktopPlatform(DesktopSettings settings);

  Platform AsPlatform();

  // Runs a started game until its window is closed or the process is told to end.
  void RunFrames(Game& game);

 private:
  void HandleWindowEvent(const SDL_Event& event, Game& game);
  void SetActive(Game& game, bool active);
  void NameLinksThatLeadNowhere() const;
  void RunFrame(Game& game, Painter& painter);

  DesktopSettings settings_;
  GlDevice graphics_;
  std::unique_ptr<AlDevice> audio_;  // null without a sound device
  NullAudioDevice silence_;
  Panel panel_;
  Banner banner_;
  FocusFrame focusFrame_;
  DesktopInput input_{&panel_};
  SteadyClock clock_;
  FileStorage playerStore_;  // the data folder, which holds the other two
  FileStorage documents_;
  FileStorage privateStore_;
  LocalPlayer player_{playerStore_, panel_, banner_};
  WebLinks links_;
  NoDeviceMusic deviceMusic_;
  RouteReachability network_;
  LoggedAnalytics analytics_;
  bool needsRedraw_ = false;
};

}  // namespace desktop
