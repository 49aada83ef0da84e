// Every sound and song, as the game and the baker both know them.
#pragma once

#include <array>
#include <string_view>

namespace tarn {

// A sound's file is <SoundFolder><name>.wav.
inline constexpr std::string_view SoundFolder = "sounds/";

// The sound table. Each has one voice, so it never overlaps itself and is dropped while it sounds.

// A timed trap is about to strike. All traps of a level share it, every 2.5 s.
inline constexpr std::string_view TrapSound = "trap";
// The pause panel's buttons and a retry; at pitch 0.2, each second of a world's countdown.
inline constexpr std::string_view BeepSound = "beep";
// Every jump, at a random pitch of 0.2 to 0.7: short, and made low to allow for that.
inline constexpr std::string_view JumpSound = "jump";
// These two start together at every death: the body's, and the monitor losing its signal.
inline constexpr std::string_view FirstDeathSound = "death_body";
inline constexpr std::string_view SecondDeathSound = "death_signal";
// A blade cuts the runner, 50 ms before the death sounds.
inline constexpr std::string_view BladeSound = "blade";
// The tape stops, and starts again.
inline constexpr std::string_view PauseSound = "pause";
inline constexpr std::string_view ResumeSound = "resume";
// Seamless loops, under the pause panel and under all menus.
inline constexpr std::string_view PauseLoopSound = "pause_loop";
inline constexpr std::string_view MenuLoopSound = "menu_loop";
// A finger leaves a menu button.
inline constexpr std::string_view ButtonCancelSound = "button_release";
// A world's tenth level is cleared, as the result screen fades in.
inline constexpr std::string_view WorldFinishedSound = "world_finished";

inline constexpr std::array SoundNames{TrapSound,         BeepSound,          JumpSound,
                                       FirstDeathSound,   BladeSound,         PauseSound,
                                       ResumeSound,       PauseLoopSound,     MenuLoopSound,
                                       ButtonCancelSound, WorldFinishedSound, SecondDeathSound};

// The pooled sounds, which may overlap themselves.

// Pool A. Heavy metal lands: a large charger at pitch 0, a medium one at 0.3 and a small one at
// 0.6. At 0.3 it also stamps each star on to the result screen.
inline constexpr std::string_view ImpactSound = "impact";
// Pool B. A collectible is taken, often several in a second.
inline constexpr std::string_view PickUpSound = "pick_up";
// Pool C. A finger lands on a menu button; at pitch -0.5, the tap that retries a level.
inline constexpr std::string_view PressSound = "button_press";
// Pool D. A launch pad throws the runner or the ragdoll.
inline constexpr std::string_view LaunchSound = "launch";
// Pool E. The badge for a new best time lands on the result screen.
inline constexpr std::string_view RecordSound = "record";

struct SongFile {
  std::string_view Name;
  std::string_view Path;  // from the content root
};

// Both repeat without a gap: one under every level, the other under the result screen.
inline constexpr SongFile GameplaySongFile{"gameplay", "music/gameplay.ogg"};
inline constexpr SongFile ResultSongFile{"result", "music/result.ogg"};

}  // namespace tarn
