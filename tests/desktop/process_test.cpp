#include <gmock/gmock.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "app/virtual_display.h"
#include "desktop/file_descriptor.h"
#include "desktop/services/draft_sweep.h"
#include "desktop/services/file_storage.h"
#include "desktop/services/local_player.h"
#include "kit/services/damaged_saves.h"
#include "shell/art/pause_assets.h"
#include "support/child_process.h"
#include "support/ended_process.h"
#include "support/locked_file.h"
#include "support/scratch_directory.h"
#include "support/stand_in_levels.h"
#include "support/system_call_trace.h"
#include "ui/screens/level_screen.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

class ProcessTest : public testing::Test {
 protected:
  // A start, even traced, under the sanitizers and on a loaded machine, ends well within this.
  static inline const std::string StartLimit = "timeout --signal=KILL 300 ";

  // Runs the real program to its end, or sends it SIGTERM when it first logs a screen.
  int Run(const std::string& environment, const fs::path& program = TARN_PROGRAM) {
    const std::string command =
        "echo $$; cd /; unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER; exec " +
        StartLimit + "env TARN_DEBUG=1 ALSOFT_DRIVERS=null XDG_DATA_HOME='" +
        Scratch.Path().string() + "' " + environment + " '" + program.string() + "' 2>&1";
    FILE* output = popen(command.c_str(), "r");
    std::array<char, 1024> line{};
    pid_t process = 0;
    Messages.clear();
    while (std::fgets(line.data(), line.size(), output) != nullptr) {
      const std::string text = line.data();
      if (process == 0) {
        process = std::stoi(text);
      } else if (text.starts_with("tarn: debug: screen")) {
        kill(process, SIGTERM);
      } else if (!text.starts_with("tarn: debug")) {
        Messages.push_back(text);
      }
    }
    const int status = pclose(output);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The same program, left to run until the test ends it. Its time limit, as in Run, passes the
  // request to end on to the whole group, and so to a game under a tracer, which ignores it.
  tarn::ChildProcess Start(const std::string& environment, const std::string& output) const {
    return tarn::ChildProcess(
        StartLimit +
            "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR TARN_DEBUG=1 "
            "ALSOFT_DRIVERS=null SDL_VIDEODRIVER=offscreen XDG_DATA_HOME='" +
            Scratch.Path().string() + "' " + environment + " '" + TARN_PROGRAM + "'",
        Scratch.Path() / output);
  }

  // Ends the program, keeps what it said but its debug lines in Messages, and tells how it ended.
  int End(tarn::ChildProcess& game) {
    game.AskToEnd();
    const int ended = game.Wait();
    Messages.clear();
    std::istringstream lines(game.Output());
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("tarn: debug")) Messages.push_back(line);
    }
    return ended;
  }

  // Runs the program to its first save, that of the record at start (see FirstDeathFlags), which
  // it reports once made, and then ends it, sooner than Run, which waits out the splash.
  int RunToTheFirstSave(const std::string& environment) {
    fs::remove(Scratch.Path() / "game.log");  // an earlier run's, which would end this one at once
    tarn::ChildProcess game = Start(environment, "game.log");
    tarn::WaitFor("the first save", [&] {
      return game.ExitCode() || game.Output().find("debug: event") != std::string::npos;
    });
    return End(game);
  }

  void Plant(const fs::path& file, const std::string& text) const {
    fs::create_directories((Data / file).parent_path());
    std::ofstream(Data / file) << text;
  }

  std::string Saved(const fs::path& file) const {
    std::ostringstream text;
    text << std::ifstream(Data / file).rdbuf();
    return text.str();
  }

  // The game reports the achievement at start, which writes the player's record.
  static inline const std::string FirstDeathFlags = [] {
    std::string flags;
    for (int line = 1; line <= 19; ++line) flags += line == 6 ? "True\n" : "False\n";
    return flags;
  }();

  // What runs the game as a player whom the modes of files bind, as they do not bind root: where
  // the test is root, user and group 65534, to whom the scratch folder then belongs; otherwise the
  // test's own user. Where that user cannot reach the build, as in a private home folder, it runs a
  // copy installed in the scratch folder.
  struct Player {
    std::string Command;  // that runs the program
    fs::path Program = TARN_PROGRAM;
  };
  static constexpr uid_t Nobody = 65534;
  Player AsPlayer() const {
    if (geteuid() != 0) return {};
    const std::string id = std::to_string(Nobody);
    Player player{"setpriv --reuid=" + id + " --regid=" + id + " --clear-groups"};
    const std::string reach = player.Command + " test -x '" + player.Program.string() +
                              "' -a -r '" + TARN_CONTENT_DIR + "/icon.png' 2>/dev/null";
    if (std::system(reach.c_str()) != 0) {
      player.Program = Scratch.Path() / "bin/tarn";
      if (!fs::exists(player.Program)) {
        fs::create_directories(player.Program.parent_path());
        fs::copy_file(TARN_PROGRAM, player.Program);
        fs::create_directories(Scratch.Path() / "share/tarn");
        fs::copy(TARN_CONTENT_DIR, Scratch.Path() / "share/tarn/content",
                 fs::copy_options::recursive);
      }
    }
    GiveToPlayer(Scratch.Path());
    return player;
  }
  static void GiveToPlayer(const fs::path& folder) {
    std::vector<fs::path> owned = {folder};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      owned.push_back(entry.path());
    }
    for (const fs::path& path : owned) {
      if (lchown(path.c_str(), Nobody, Nobody) != 0) {
        throw fs::filesystem_error("chown", path, {errno, std::generic_category()});
      }
    }
  }

  kit::ScratchDirectory Scratch;
  const fs::path Data = Scratch.Path() / "tarn";
  std::vector<std::string> Messages;

  // What runs a program as process 1 of a pid namespace of its own, as a sandbox does, if this user
  // may make one.
  static std::optional<std::string> Sandbox() {
    for (const std::string sandbox : {"unshare --pid --fork --mount-proc",
                                      "unshare --user --map-root-user --pid --fork --mount-proc"}) {
      if (std::system((sandbox + " true >/dev/null 2>&1").c_str()) == 0) return sandbox;
    }
    return std::nullopt;
  }

  // The first draft of the file that a trace with times (-ttt) shows: its name, and when it was
  // created and when renamed (0 for what the trace lacks).
  struct DraftSpan {
    std::string Name;
    double Created = 0;
    double Renamed = 0;
  };
  DraftSpan DraftIn(const fs::path& trace, const fs::path& file) const {
    const std::string draft = "\"" + (Data / file).string() + ".new";
    DraftSpan span;
    std::ifstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream fields(line);
      std::string process;
      double time = 0;
      fields >> process >> time;
      if (const std::size_t name = line.find("openat(AT_FDCWD, " + draft);
          name != line.npos && line.find("O_CREAT") != line.npos && span.Created == 0) {
        span.Created = time;
        const std::size_t start = line.find('"', name) + 1;
        span.Name = fs::path(line.substr(start, line.find('"', start) - start)).filename();
      } else if (line.find("rename(" + draft) != line.npos && span.Renamed == 0) {
        span.Renamed = time;
      }
    }
    return span;
  }

  // A hang ends the run within this, which a start under the sanitizers on a loaded machine stays
  // well inside, and a save read without end ends it long before it has taken the machine's memory.
  // The sanitizers reserve more address space than such a limit allows, and bring a limit of their
  // own.
  static inline const std::string HangLimit = "timeout --signal=KILL 120 ";
#if defined(__SANITIZE_ADDRESS__)
  static inline const std::string MemoryLimit = "ASAN_OPTIONS=hard_rss_limit_mb=2000 ";
#else
  static inline const std::string MemoryLimit = "prlimit --data=2000000000 ";
#endif

  // Under the sanitizers on a loaded machine the game has kept above a quarter of its own pace: a
  // play is ended as hung only once it has taken this many times the game time that it needs.
  static constexpr int SlowestPace = 10;

  // Plays the program in a window of its own, on the levels, through the steps, each of which
  // sends its input, if any, until the game logs what it waits for, or has logged it so many times
  // in all, for what it logs again, such as a sector at each retry. Then ends it, and tells how it
  // ended. The steps take the game time given, at most, from the start. As a player, after
  // AsPlayer.
  struct UntilLogged {
    std::function<void(const std::string& logged, const std::string& input, int times)> Wait;
    void operator()(const std::string& logged, const std::string& input, int times = 1) const {
      Wait(logged, input, times);
    }
  };
  int Play(const Player& player, const tarn::StandInLevels& levels, std::chrono::seconds gameTime,
           const std::function<void(const UntilLogged&)>& steps) {
    const fs::path program = levels.ResourceDirectory() / "tarn";  // beside its content
    fs::copy_file(TARN_PROGRAM, program);
    if (!player.Command.empty()) {
      // Content that the player cannot reach is taken from the copy installed for them.
      if (player.Program != TARN_PROGRAM) {
        const fs::path installed =
            player.Program.parent_path().parent_path() / "share/tarn/content";
        for (const fs::directory_entry& entry :
             fs::directory_iterator(levels.ResourceDirectory() / tarn::ContentRootName)) {
          if (!entry.is_symlink()) continue;
          fs::remove(entry.path());
          fs::create_symlink(installed / entry.path().filename(), entry.path());
        }
      }
      GiveToPlayer(levels.ResourceDirectory());
    }
    const tarn::VirtualDisplay display;
    // Left to look for a message bus, the D-Bus library tries to start one and leaks.
    tarn::ChildProcess game(
        "timeout --signal=KILL " + std::to_string(SlowestPace * gameTime.count()) + ' ' +
            player.Command + " env TARN_DEBUG=1 SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null " +
            "DBUS_SESSION_BUS_ADDRESS=disabled: DISPLAY=" + display.Name() + " XDG_DATA_HOME='" +
            Scratch.Path().string() + "' '" + program.string() + "'",
        Scratch.Path() / "game.log");
    steps({[&](const std::string& logged, const std::string& input, int times) {
      tarn::WaitFor(logged, [&] {
        if (game.ExitCode()) return true;  // too early, which its exit tells
        if (!input.empty()) display.Send(input);
        const std::string output = game.Output();
        int found = 0;
        for (std::size_t at = output.find(logged); at != output.npos && found < times;
             at = output.find(logged, at + 1)) {
          ++found;
        }
        return found == times;
      });
    }});
    return End(game);
  }

  // The game time of a play to a first death, a little more than it takes alone: the splash, the
  // loading, the world's intro and its count, and a fall.
  static constexpr std::chrono::seconds FirstDeathPlay{15};

  // On to a level whose runner falls to its death at once: starting the world saves the settings,
  // since the intro has been shown, and the death saves the count, the flags and the player's
  // record. What happens meanwhile comes once the start is long over, before the first save.
  // Input sent once too often is harmless: a click more lands on the world table, and a key more
  // comes before a retry can be asked for.
  int PlayToAFirstDeath() { return PlayToAFirstDeath(Player{}); }
  int PlayToAFirstDeath(const Player& player, const std::function<void()>& meanwhile = {}) {
    const tarn::StandInLevels levels("........\n...S..o.\n........\n");
    return Play(player, levels, FirstDeathPlay, [&](const UntilLogged& Until) {
      Until("screen World table", "mousemove 640 400 click 1 sleep 0.2");
      if (meanwhile) meanwhile();
      Until("event Achievement / tarn.first_death", "key Return sleep 0.2");
    });
  }

  // The game time of a play to a first death and through a world: as above, with a retry and a
  // step to the crystal in the first level, and each level after it only as long as its clearing.
  static constexpr std::chrono::seconds WorldPlay{50};

  // On through the first world. Its first level has a pit to the left of the runner and the one
  // crystal beside it to the right: the runner falls to a first death there, lives again and takes
  // the crystal. In each later level the runner drops on to the crystal as it comes in, before it
  // can be steered, which clears the level the shortest way that the game has. That saves the
  // settings, the count, the flags and the record, and at the world's end the best times, the
  // flags and the record again. What happens meanwhile comes before any save.
  int PlayToAFirstDeathAndThroughAWorld(const std::function<void()>& meanwhile) {
    const tarn::StandInLevels levels("........\n...So...\n..######\n",
                                     "........\n...S....\n...o....\n..######\n");
    return Play(Player{}, levels, WorldPlay, [&](const UntilLogged& Until) {
      Until("screen World table", "mousemove 640 400 click 1 sleep 0.2");
      meanwhile();
      Until("screen World 1, sector 1", "key Return sleep 0.2");
      // Past the world's intro and its count, and a jump or two on the way to the pit.
      Until("event Achievement / tarn.first_death", "key Return keydown Left sleep 0.3");
      // A retry, or a jump on the spot where the runner lives again already.
      Until("screen World 1, sector 2",
            "keyup Left key Return sleep 0.5 keydown Right sleep 1 "
            "keyup Right");
      // Each later level clears itself. The world's achievement is reported once the record that
      // holds it is saved, which may be well after the result shows on a busy machine.
      Until("screen World result", "");
      Until("event Achievement / tarn.world1", "");
    });
  }

  // Where the link there leads, or nothing if no link stands there.
  static fs::path LinkAt(const fs::path& link) {
    std::error_code error;
    return fs::read_symlink(link, error);
  }

  // The game time of a play through two worlds: the first as above, and the second with a click on
  // a setting and a death on the way.
  static constexpr std::chrono::seconds TwoWorldsPlay{2 * WorldPlay + FirstDeathPlay};

  // A click on a setting, in a sector that the game has just logged for the first time, or so many
  // times, so that the runner is in play: the game pauses, and keeping the sensitivity as it is
  // saves the settings; then it plays on. The pause button is clicked once, as a second click would
  // play on, and a sector in play takes every click. The panel takes nothing until it has opened,
  // so its buttons are sent until they act, each where a click more does nothing: the sensitivity's
  // page has no button where the one that opens it was, and the keyboard chooses each page's main
  // action, which keeps the sensitivity and then plays on, where a key more is a jump.
  void ClickASetting(const UntilLogged& Until, const std::string& sector, int times = 1) const {
    using tarn::LevelScreen, tarn::PauseMenuPanel;
    const Point pause = LevelScreen::PauseButtonRect.Center();
    const Point sensitivity =
        tarn::PauseLayout::ThirdRow.Moved(PauseMenuPanel::Position.X, PauseMenuPanel::Position.Y)
            .Center();
    const auto Click = [](Point point) {
      return "mousemove " + std::to_string(point.X) + " " + std::to_string(point.Y) + " click 1";
    };
    Until(sector, "keyup Left keyup Right " + Click(pause), times);  // once: the sector is logged
    Until("screen Pause", "sleep 0.1");
    Until("screen Pause: sensitivity", Click(sensitivity) + " sleep 0.2");
    Until(sector, "key Return sleep 0.3", times + 1);
  }

  // Makes the mounts of this process its own, and so those of the game that it starts, if this user
  // may, as only root may: what the test mounts or unmounts then, the game sees, and nothing else.
  static bool HasMountsOfItsOwn() {
    return unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  }
};

TEST_F(ProcessTest, WithoutSoundItWarnsOnceReachesTheMenuAndEndsCleanlyWhenTold) {
  EXPECT_EQ(Run("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none"), 0);
  EXPECT_THAT(Messages, ElementsAre(HasSubstr("warning: there is no sound device")));
}

TEST_F(ProcessTest, WithoutGraphicsItNamesTheCause) {
  EXPECT_EQ(Run(""), 1);
  EXPECT_THAT(Messages, ElementsAre(HasSubstr("no display")));
  EXPECT_EQ(Run("SDL_VIDEODRIVER=dummy"), 1);
  EXPECT_THAT(Messages, ElementsAre(HasSubstr("OpenGL ES 3")));
}

TEST_F(ProcessTest, OnceInstalledItLooksUnderItsPrefixAndNamesAMissingFile) {
  const fs::path content = Scratch.Path() / "share/tarn/content";
  fs::create_directories(content);
  fs::create_directories(Scratch.Path() / "bin");
  fs::copy_file(TARN_PROGRAM, Scratch.Path() / "bin/tarn");
  EXPECT_EQ(Run("SDL_VIDEODRIVER=offscreen", Scratch.Path() / "bin/tarn"), 1);
  EXPECT_THAT(Messages, ElementsAre(HasSubstr(content.string() + "/")));
}

// Only the drafts of the files that the game saves, and of their copies, are the game's: a draft's
// name alone makes nothing the game's.
TEST_F(ProcessTest, AtStartItRemovesTheDraftsThatCrashesLeftInItsFoldersAndNothingElse) {
  const std::string ended = ".new" + std::to_string(kit::EndedProcess());
  // Whatever a draft's number, only its writer's lock keeps it: a sandboxed game is process 1.
  const std::string held = ".new" + std::to_string(getpid());
  const std::vector<fs::path> drafts = {"documents/settings.txt" + ended,
                                        "documents/times.txt" + ended,
                                        "documents/deaths.txt" + ended,
                                        "documents/achievements.txt" + ended,
                                        "documents/settings.txt.new1",
                                        "documents/settings.txt.bad" + ended,
                                        "documents/times.txt.bad2" + ended,
                                        "documents/deaths.txt.bad10" + ended,
                                        "player.txt" + ended,
                                        "player.txt.new1",
                                        "player.txt.bad" + ended,
                                        "player.txt.bad7" + ended,
                                        "private/screens/index.dat.new1",
                                        "private/screens/screen3.dat" + ended};
  const std::map<fs::path, std::string> others = {
      {"documents/settings.txt", "False\nTrue\n4\nFalse\nTrue\n"},
      {"documents/deaths.txt", "12\n"},
      {"documents/settings.txt.bad", "True\n"},
      {"player.txt", "score \"world-1\" 9000\n"},
      {"documents/settings.txt" + held, "True\n"},
      {"private/screens/screen0.dat" + held, ""},
      {"documents/settings.txt.new", "kept"},
      {"documents/deaths.txt.newest", "kept"},
      {"player.txt" + ended + ".old", "kept"},
      {"documents/notes.txt.new5", "not the game's"},
      {"documents/notes.txt" + ended + ".00000000deadbeef", "not the game's"},
      {"documents/deaths.txt.bad11" + ended, "not the game's"}};
  for (const fs::path& file : drafts) Plant(file, "half a sa");
  for (const auto& [file, text] : others) Plant(file, text);
  const kit::LockedFile secondCopysDraft(Data / ("documents/settings.txt" + held));
  const kit::LockedFile secondCopysScreen(Data / ("private/screens/screen0.dat" + held));

  EXPECT_EQ(Run("SDL_VIDEODRIVER=offscreen"), 0);
  for (const fs::path& file : drafts) EXPECT_FALSE(fs::exists(Data / file)) << file;
  for (const auto& [file, text] : others) EXPECT_EQ(Saved(file), text) << file;
}

TEST_F(ProcessTest, ItNamesTheDamagedLinesOfItsSavesAndKeepsEachDamagedRecordBeforeRewritingIt) {
  std::string record =
      "achievement \"tarn.world1\" 100\n"
      "score \"world-2\" 12x00\n"
      "score \"world-2\" 4500\n"
      "achievement \"tarn.first_death\" 1e2\n";
  for (int line = 0; line < 1000; ++line) record += "garbage\n";
  const std::string settings = "False\nTrue\n4\nFalse\nTrue\n" + std::string(50 << 20, 'x');
  Plant("player.txt", record);
  Plant("player.txt.bad", "older damage\n");
  // Whatever stands at a copy's name is passed over and left as it is.
  Plant("player.txt.bad2/inside", "a folder's file\n");
  const fs::path outside = Scratch.Write("outside.txt", "not the game's\n");
  fs::create_symlink(outside, Data / "player.txt.bad3");
  Plant("documents/settings.txt", settings);
  Plant("documents/achievements.txt", FirstDeathFlags);

  EXPECT_EQ(Run("SDL_VIDEODRIVER=offscreen"), 0);
  std::vector<testing::Matcher<std::string>> named = {HasSubstr("player.txt, line 2: "),
                                                      HasSubstr("player.txt, line 4: ")};
  for (int line = 5; line <= 12; ++line) {
    named.push_back(HasSubstr("player.txt, line " + std::to_string(line) + ": "));
  }
  named.push_back(HasSubstr("player.txt, line 13 and later: "));
  named.push_back(HasSubstr("settings.txt, line 6: "));
  named.push_back(HasSubstr("kept the damaged player.txt aside as player.txt.bad4"));
  EXPECT_THAT(Messages, ElementsAreArray(named));

  // The achievement that the record lost with its damaged line is reported again, which rewrote it.
  EXPECT_EQ(Saved("player.txt"),
            "achievement \"tarn.first_death\" 100\n"
            "achievement \"tarn.world1\" 100\n"
            "score \"world-2\" 4500\n");
  EXPECT_EQ(Saved("player.txt.bad"), "older damage\n");
  EXPECT_EQ(Saved("player.txt.bad2/inside"), "a folder's file\n");
  EXPECT_EQ(fs::read_symlink(Data / "player.txt.bad3"), outside);
  EXPECT_EQ(Saved("../outside.txt"), "not the game's\n");
  EXPECT_EQ(Saved("player.txt.bad4"), record);
  EXPECT_EQ(Saved("documents/settings.txt"), settings) << "not yet rewritten, so nothing is lost";
}

// A player keeps the record and the settings in a folder of their own and links them into place,
// the one by its full path under a name of its own, the other through a chain of two relative
// links. Both are saved where they are kept, whole, with the links left as they are, and the start
// clears the drafts that a crash left beside them, which are named after the files that the links
// lead to as the game names its drafts, but nothing else there. A damaged record is kept aside in
// the game's own folder, as a file of its own.
TEST_F(ProcessTest, ASaveAtALinkUpdatesTheFileThatItLeadsToAndTheStartClearsTheDraftsBesideIt) {
  const fs::path kept = Scratch.Path() / "kept";
  fs::create_directories(kept);
  const std::string damaged = "score \"world-2\" 4500\ngarbage\n";
  Scratch.Write("kept/record.new.txt", damaged);
  Scratch.Write("kept/settings.txt", "False\nTrue\n4\nTrue\nTrue\n");
  fs::create_symlink("settings.txt", kept / "latest-settings");
  fs::create_directories(Data / "documents");
  fs::create_symlink(kept / "record.new.txt", Data / "player.txt");
  fs::create_symlink("../../kept/latest-settings", Data / "documents/settings.txt");
  const std::string ended = ".new" + std::to_string(kit::EndedProcess());
  const std::string token = ".00000000deadbeef";
  for (const std::string& draft :
       {"record.new.txt" + ended + token, "settings.txt" + ended + token}) {
    Scratch.Write("kept/" + draft, "half a sa");
  }
  // Among the player's own files, older versions wrote no drafts: only one named as the game now
  // names them is the game's.
  const std::vector<std::string> others = {"player.txt.new1",      "record.new.txt.new0",
                                           "record.new.txt.new",   "settings.txt.newer",
                                           "diary.txt.new1",       "record.new.txt.new1",
                                           "settings.txt" + ended, "diary.txt" + ended + token};
  for (const std::string& other : others) Scratch.Write("kept/" + other, "kept");
  // Every copy's name but the last is taken, and a link stands at that one: the copy replaces it.
  for (int copy = 1; copy < kit::MostCopiesAside; ++copy) {
    Plant(kit::CopyAsideName("player.txt", copy), "older damage\n");
  }
  const fs::path last = Data / kit::CopyAsideName("player.txt", kit::MostCopiesAside);
  fs::create_symlink(Scratch.Write("kept/old-damage.txt", "older damage\n"), last);

  EXPECT_EQ(PlayToAFirstDeath(), 0);
  EXPECT_THAT(Messages, ElementsAre(HasSubstr("player.txt, line 2: "),
                                    HasSubstr("kept the damaged player.txt aside as "
                                              "player.txt.bad10")));
  EXPECT_EQ(LinkAt(Data / "player.txt"), kept / "record.new.txt");
  EXPECT_EQ(LinkAt(Data / "documents/settings.txt"), fs::path("../../kept/latest-settings"));
  EXPECT_EQ(LinkAt(kept / "latest-settings"), fs::path("settings.txt"));
  EXPECT_EQ(Saved("../kept/record.new.txt"),
            "achievement \"tarn.first_death\" 100\n"
            "score \"world-2\" 4500\n");
  EXPECT_EQ(Saved("../kept/settings.txt"), "False\nTrue\n4\nFalse\nTrue\n") << "the intro is over";
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(last)));
  EXPECT_EQ(Saved(last.filename()), damaged);
  EXPECT_EQ(Saved("../kept/old-damage.txt"), "older damage\n");

  std::vector<std::string> inKept;
  for (const fs::directory_entry& entry : fs::directory_iterator(kept)) {
    inKept.push_back(entry.path().filename());
  }
  std::vector<std::string> expected = {"record.new.txt", "settings.txt", "latest-settings",
                                       "old-damage.txt"};
  expected.insert(expected.end(), others.begin(), others.end());
  EXPECT_THAT(inKept, testing::UnorderedElementsAreArray(expected))
      << "the drafts of a crash are gone, and the saves left none of their own";
}

// A file kept elsewhere that the player cannot read is left as it is, and so is the link to it:
// the save is refused and says why. A file in the game's own folder that cannot be read is moved
// aside and saved anew, which is said once it is done. Root reads every file, so the game runs as a
// player.
TEST_F(ProcessTest, ALinkToAFileThatCannotBeReadStaysAndTheSaveIsRefused) {
  const fs::path kept = Scratch.Write("kept-settings.txt", "False\nTrue\n4\nTrue\nTrue\n");
  fs::permissions(kept, fs::perms::none);
  fs::create_directories(Data / "documents");
  fs::create_symlink(kept, Data / "documents/settings.txt");
  Plant("documents/deaths.txt", "12\n");
  fs::permissions(Data / "documents/deaths.txt", fs::perms::none);

  EXPECT_EQ(PlayToAFirstDeath(AsPlayer()), 0);
  const auto refused = HasSubstr(
      "could not save settings.txt: settings.txt leads to a file that cannot be read, and both "
      "are left as they are: " +
      kept.string() + ": Permission denied");
  const std::string deaths = (Data / "documents/deaths.txt").string();
  EXPECT_THAT(Messages, ElementsAre(HasSubstr("could not read settings.txt"),
                                    HasSubstr("could not read deaths.txt"), refused,
                                    HasSubstr("could not read deaths.txt: " + deaths +
                                              ": Permission denied; moved it aside as "
                                              "deaths.txt.bad")));
  EXPECT_EQ(LinkAt(Data / "documents/settings.txt"), kept);
  EXPECT_EQ(Saved("../kept-settings.txt"), "False\nTrue\n4\nTrue\nTrue\n");
  EXPECT_FALSE(fs::exists(fs::symlink_status(Data / "documents/settings.txt.bad")));
  EXPECT_EQ(Saved("documents/deaths.txt"), "1\n");
  EXPECT_EQ(Saved("documents/deaths.txt.bad"), "12\n");
}

// So is one in a data folder that a link leads to, which is the player's with all that it holds:
// the document is left, not moved aside among the player's files.
TEST_F(ProcessTest, AnUnreadableDocumentInALinkedDataFolderStaysAndTheSaveIsRefused) {
  const std::string settings = "False\nTrue\n4\nTrue\nTrue\n";
  const fs::path kept = Scratch.Path() / "kept-data";
  fs::create_directories(kept / "documents");
  fs::permissions(Scratch.Write("kept-data/documents/settings.txt", settings), fs::perms::none);
  fs::create_symlink(kept, Data);

  EXPECT_EQ(PlayToAFirstDeath(AsPlayer()), 0);
  const std::string unreadable = (Data / "documents/settings.txt").string() + ": Permission denied";
  EXPECT_THAT(Messages,
              ElementsAre(HasSubstr("could not read settings.txt: " + unreadable),
                          HasSubstr("could not save settings.txt: settings.txt leads to a "
                                    "file that cannot be read, and both are left as "
                                    "they are: " +
                                    unreadable)));
  EXPECT_EQ(LinkAt(Data), kept);
  EXPECT_EQ(Saved("documents/settings.txt"), settings);
  EXPECT_FALSE(fs::exists(fs::symlink_status(Data / "documents/settings.txt.bad")));
}

// What the game did not find at start it leaves as it is: the player's documents on a drive that is
// mounted only once the game has started, behind a link at documents/ that led nowhere then, which
// the start names, are in no folder of the game's, through a save of each: a setting, a death and a
// world finished. Each file is said to be left once, and the next start reads what was left.
TEST_F(ProcessTest, WhatTheGameDidNotReadAtStartItLeavesAsItIsUntilTheNextStart) {
  const std::string settings = "True\nTrue\n5\nFalse\nTrue\n";
  const std::string times = "00:01:35.5000000\n" + std::string("1.00:00:00\n") + "01:00:00\n" +
                            "1.00:00:00\n1.00:00:00\n1.00:00:00\n1.00:00:00\n1.00:00:00\n";
  std::string flags = "True\n";  // the first world completed
  for (int line = 2; line <= 19; ++line) flags += "False\n";
  const fs::path drive = Scratch.Path() / "drive";
  const fs::path mounted = drive / "tarn-documents";
  fs::create_directories(Data);
  fs::create_symlink(mounted, Data / "documents");
  const auto Mount = [&] {
    fs::create_directories(mounted);
    Scratch.Write("drive/tarn-documents/settings.txt", settings);
    Scratch.Write("drive/tarn-documents/times.txt", times);
    Scratch.Write("drive/tarn-documents/deaths.txt", "41\n");
    Scratch.Write("drive/tarn-documents/achievements.txt", flags);
  };

  EXPECT_EQ(PlayToAFirstDeathAndThroughAWorld(Mount), 0);
  const auto Left = [](const std::string& file) {
    return HasSubstr(file +
                     " is not saved: its folder is not the one where the game read or saved it, "
                     "so this run's changes to it are not kept, and the next start reads what is "
                     "there");
  };
  EXPECT_THAT(Messages, ElementsAre(HasSubstr((Data / "documents").string() + " leads to " +
                                              mounted.string() +
                                              ", which is not there: the game saves "
                                              "nothing there in this run"),
                                    Left("settings.txt"), Left("deaths.txt"),
                                    Left("achievements.txt"), Left("times.txt")));
  for (const auto& [file, text] : {std::pair<std::string, std::string>{"settings.txt", settings},
                                   {"times.txt", times},
                                   {"deaths.txt", "41\n"},
                                   {"achievements.txt", flags}}) {
    EXPECT_EQ(Saved("documents/" + file), text) << file;
  }
  EXPECT_THAT(Saved("player.txt"),
              AllOf(HasSubstr("tarn.first_death"), HasSubstr("tarn.time.world1")))
      << "the record, in the game's own folder, is saved";
  EXPECT_EQ(std::distance(fs::directory_iterator(mounted), {}), 4) << "no copy, no draft";

  fs::remove(Data / "player.txt");  // which holds the achievement that the next play waits for
  EXPECT_EQ(PlayToAFirstDeath(), 0);
  EXPECT_THAT(Messages, testing::IsEmpty());
  EXPECT_EQ(Saved("documents/deaths.txt"), "42\n");
  EXPECT_EQ(Saved("documents/settings.txt"), settings);
}

// Root reads every file, so the game runs as a player, whose file is readable only once the start
// is over.
TEST_F(ProcessTest, ALinkedDocumentThatCouldNotBeReadAtStartIsLeftOnceItCanBe) {
  const std::string settings = "True\nTrue\n5\nTrue\nTrue\n";
  const fs::path kept = Scratch.Write("kept-settings.txt", settings);
  fs::permissions(kept, fs::perms::none);
  fs::create_directories(Data / "documents");
  fs::create_symlink(kept, Data / "documents/settings.txt");
  const Player player = AsPlayer();
  EXPECT_EQ(
      PlayToAFirstDeath(
          player, [&] { fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write); }),
      0);
  EXPECT_THAT(Messages,
              ElementsAre(HasSubstr("could not read settings.txt: " + kept.string() +
                                    ": Permission denied"),
                          HasSubstr("settings.txt was not read at start, so it is left as it is")));
  EXPECT_EQ(LinkAt(Data / "documents/settings.txt"), kept);
  EXPECT_EQ(Saved("../kept-settings.txt"), settings);
  EXPECT_FALSE(fs::exists(fs::symlink_status(Data / "documents/settings.txt.bad")));
}

// A link that leads to a folder that is not there, as to a drive that is not mounted, is named once
// at start, and each save there is refused with the same words. The game never makes that folder:
// it may be where the drive is mounted.
TEST_F(ProcessTest, ALinkThatLeadsNowhereIsNamedAtStartAndEverySaveThereIsRefused) {
  const fs::path drive = Scratch.Path() / "drive";
  const struct Case {
    fs::path Link, LeadsTo;
    std::string Nowhere;
  } cases[] = {
      {Data / "player.txt", drive / "record.txt", ", in a folder that is not there"},
      {Data, drive / "tarn", ", which is not there"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Link);
    fs::remove_all(Data);
    if (test.Link != Data) Plant("documents/achievements.txt", FirstDeathFlags);
    fs::create_directories(test.Link.parent_path());
    fs::create_symlink(test.LeadsTo, test.Link);
    const std::string nowhere =
        test.Link.string() + " leads to " + test.LeadsTo.string() + test.Nowhere;
    const auto named = HasSubstr(nowhere + ": the game saves nothing there in this run");
    const auto Refused = [&](const std::string& save) { return HasSubstr(save + ": " + nowhere); };
    if (test.Link != Data) {
      EXPECT_EQ(RunToTheFirstSave(""), 0);
      EXPECT_THAT(Messages, ElementsAre(named, Refused("could not save player.txt")));
    } else {
      EXPECT_EQ(PlayToAFirstDeath(), 0);
      EXPECT_THAT(Messages, ElementsAre(named, Refused("could not save settings.txt"),
                                        Refused("could not save deaths.txt"),
                                        Refused("could not save achievements.txt"),
                                        Refused("could not save player.txt")));
    }
    EXPECT_THAT(Messages, testing::Each(testing::Not(HasSubstr("File exists"))));
    EXPECT_FALSE(fs::exists(drive)) << "made where the link leads";
    EXPECT_EQ(LinkAt(test.Link), test.LeadsTo);
  }
}

// A folder at the record's name is moved aside, which is said as soon as it is done, and the save
// after it fails, here as on a full disk when its draft is synced, the second sync after that of
// the folder that the move changed: what it says names the file, not its draft, and the folder is
// kept whole.
TEST_F(ProcessTest, AFolderMovedAsideBeforeASaveThatFailsIsSaidToBeAndTheErrorNamesTheFile) {
  Plant("player.txt/inside", "a folder's file\n");
  Plant("documents/achievements.txt", FirstDeathFlags);
  const fs::path record = Data / "player.txt";
  EXPECT_EQ(RunToTheFirstSave("ASAN_OPTIONS=detect_leaks=0 strace -qq -o /dev/null -e trace=fsync "
                              "-e inject=fsync:error=ENOSPC:when=2"),
            0);
  EXPECT_THAT(Messages,
              ElementsAre(HasSubstr(record.string() + " is not a file; it is moved aside"),
                          HasSubstr(record.string() + " is not a file; moved it aside as "
                                                      "player.txt.bad"),
                          HasSubstr("could not save player.txt: " + record.string() +
                                    ": No space left on device")));
  EXPECT_THAT(Messages, testing::Each(testing::Not(HasSubstr(".new"))));
  EXPECT_EQ(Saved("player.txt.bad/inside"), "a folder's file\n");
  EXPECT_FALSE(fs::exists(record));
}

// Whatever stands at a save's name that is not a file, or a link to one, is never opened: a pipe
// would make the start wait for a writer, and a device may never end. It is damage, named, and kept
// aside whole at the first free copy's name when the file is saved, for the record as for the
// documents.
TEST_F(ProcessTest, APipeAFolderOrADeviceAtASavesNameIsKeptAsideWholeAndTheSaveIsMade) {
  enum class Kind { Pipe, Folder, LinkToDevice };
  struct Case {
    Kind Planted;
    fs::path Name;
    bool IsSavedAtStart;  // else once the game has played to a death
    testing::Matcher<std::string> Saved;
  };
  const auto Record = HasSubstr("achievement \"tarn.first_death\" 100\n");
  const Case cases[] = {
      {Kind::Pipe, "player.txt", true, Record},
      {Kind::Pipe, "documents/settings.txt", false, "True\nTrue\n3\nFalse\nFalse\n"},
      {Kind::Pipe, "documents/deaths.txt", false, "1\n"},
      {Kind::LinkToDevice, "player.txt", true, Record},
      {Kind::Folder, "player.txt", true, Record},
  };
  for (const Case& odd : cases) {
    SCOPED_TRACE(odd.Name.string() + ", case " + std::to_string(&odd - cases));
    fs::remove_all(Data);
    const std::string name = odd.Name.string();
    Plant(name + ".bad", "older damage\n");
    const fs::path at = Data / odd.Name;
    const fs::path aside = Data / (name + ".bad2");
    switch (odd.Planted) {
      case Kind::Pipe: ASSERT_EQ(mkfifo(at.c_str(), 0666), 0); break;
      case Kind::Folder: Plant(odd.Name / "inside", "a folder's file\n"); break;
      case Kind::LinkToDevice: fs::create_symlink("/dev/zero", at); break;
    }

    if (odd.IsSavedAtStart) {
      Plant("documents/achievements.txt", FirstDeathFlags);
      EXPECT_EQ(RunToTheFirstSave(MemoryLimit + HangLimit), 0);
    } else {
      EXPECT_EQ(PlayToAFirstDeath(), 0);
    }
    const std::string what = at.string() + (odd.Planted == Kind::LinkToDevice
                                                ? " leads to /dev/zero, which is not a file"
                                                : " is not a file");
    EXPECT_THAT(Messages,
                ElementsAre(HasSubstr(what + "; it is moved aside"),
                            HasSubstr(what + "; moved it aside as " + aside.filename().string())));
    switch (odd.Planted) {
      case Kind::Pipe: EXPECT_TRUE(fs::is_fifo(fs::symlink_status(aside))); break;
      case Kind::Folder: EXPECT_EQ(Saved(name + ".bad2/inside"), "a folder's file\n"); break;
      case Kind::LinkToDevice: EXPECT_EQ(LinkAt(aside), fs::path("/dev/zero")); break;
    }
    EXPECT_EQ(Saved(name + ".bad"), "older damage\n");
    const bool isFile = fs::is_regular_file(fs::symlink_status(at));
    EXPECT_TRUE(isFile) << "not saved";
    if (isFile) {  // what is not might never be read whole
      EXPECT_THAT(Saved(odd.Name), odd.Saved);
    }
  }
}

// A rename lasts through a power cut only once the folder that holds it is synced as well. Saves
// are made on the main thread, which alone is traced, so that no other thread's calls come between.
TEST_F(ProcessTest, ASaveIsSyncedThenRenamedAndThenItsFolderIsSynced) {
  // A record kept elsewhere behind a link is written beside the file that the link leads to.
  for (const bool isLinked : {false, true}) {
    SCOPED_TRACE(isLinked ? "kept behind a link" : "kept in its place");
    fs::remove_all(Data);
    Plant("documents/achievements.txt", FirstDeathFlags);
    const std::string folder = (isLinked ? Scratch.Path() / "kept" : Data).string();
    if (isLinked) {
      fs::create_directories(folder);
      fs::create_symlink(folder + "/player.txt", Data / "player.txt");
    }
    // A record that the player keeps private.
    const fs::path record = fs::path(folder) / "player.txt";
    std::ofstream(record) << "score \"world-2\" 4500\n";
    fs::permissions(record, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path trace = Scratch.Path() / "trace";
    // The leak check of a sanitized build cannot run under a tracer; the other runs make it.
    EXPECT_EQ(Run("SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 strace -qq -e "
                  "trace=openat,fsync,rename,close -o '" +
                  trace.string() + "'"),
              0);
    EXPECT_THAT(Messages, testing::IsEmpty());

    const tarn::SystemCallTrace calls(trace);
    // Created new, so that nothing already standing at its name is written through.
    const std::optional<std::size_t> open = calls.FindOpen(
        {"openat(AT_FDCWD, \"" + folder + "/player.txt.new", "O_WRONLY", "O_CREAT", "O_EXCL"});
    ASSERT_TRUE(open) << "the record is written";
    EXPECT_EQ(calls.FindOpen({calls.Path(*open) + "\"", ", 0600)"}), open)
        << "the draft is the player's alone while the record is written into it";
    EXPECT_EQ(fs::status(record).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const std::optional<std::size_t> renamed =
        calls.Find({"rename(\"" + calls.Path(*open) + "\", \"" + folder + "/player.txt\")"}, *open);
    ASSERT_TRUE(renamed);
    EXPECT_EQ(calls.Result(*renamed), "0");
    // The folder's descriptor, opened after the rename, may be given the draft's number again.
    const std::optional<std::size_t> synced = calls.SyncOf(*open);
    EXPECT_TRUE(synced && *synced < *renamed) << "the draft is synced before it is renamed";
    EXPECT_TRUE(calls.SyncsFolder(folder, *renamed)) << "the folder is synced after the rename";
    EXPECT_EQ(fs::is_symlink(Data / "player.txt"), isLinked);
  }
}

// As on a network disk without locks, which says so in any of three ways, or a file system that
// cannot sync a folder; nor is a save stopped by a signal that breaks off its wait for a lock.
TEST_F(ProcessTest, ASaveNeedsNeitherLocksNorAFolderThatCanBeSynced) {
  for (const std::string& refusal :
       {std::string("-e trace=flock -e inject=flock:error=ENOLCK"),
        std::string("-e trace=flock -e inject=flock:error=EOPNOTSUPP"),
        std::string("-e trace=flock -e inject=flock:error=ENOSYS"),
        std::string("-e trace=flock -e inject=flock:error=EINTR:when=1"),
        "-P '" + Data.string() + "' -e trace=fsync -e inject=fsync:error=EINVAL"}) {
    SCOPED_TRACE(refusal);
    fs::remove_all(Data);
    Plant("documents/achievements.txt", FirstDeathFlags);
    EXPECT_EQ(RunToTheFirstSave("ASAN_OPTIONS=detect_leaks=0 strace -qq -o /dev/null " + refusal),
              0);
    EXPECT_THAT(Messages, testing::IsEmpty());
    EXPECT_THAT(Saved("player.txt"), HasSubstr("tarn.first_death"));
  }
}

// Where locks are missing, an unlocked draft may still be being written: only one that nobody has
// touched for far longer than a save takes is a crash's.
TEST_F(ProcessTest, WithoutLocksTheSweepClearsOnlyTheDraftsThatNobodyHasTouchedForLong) {
  const std::string ended = ".new" + std::to_string(kit::EndedProcess());
  const std::vector<fs::path> old = {"player.txt" + ended,
                                     "documents/settings.txt" + ended + ".00000000deadbeef"};
  const std::vector<fs::path> young = {"documents/settings.txt" + ended,
                                       "player.txt" + ended + ".00000000deadbeef"};
  const auto now = fs::file_time_type::clock::now();
  for (const fs::path& file : old) {
    Plant(file, "half a sa");
    fs::last_write_time(Data / file, now - 2 * AbandonedDraftAge);
  }
  for (const fs::path& file : young) {
    Plant(file, "half a sa");
    fs::last_write_time(Data / file, now - AbandonedDraftAge / 2);
  }
  Plant("documents/achievements.txt", FirstDeathFlags);

  EXPECT_EQ(Run("SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 strace -qq -o /dev/null "
                "-e trace=flock -e inject=flock:error=ENOLCK"),
            0);
  EXPECT_THAT(Messages, testing::IsEmpty());
  for (const fs::path& file : old) EXPECT_FALSE(fs::exists(Data / file)) << file;
  for (const fs::path& file : young) EXPECT_EQ(Saved(file), "half a sa") << file;
  EXPECT_THAT(Saved("player.txt"), HasSubstr("tarn.first_death"));
}

// A draft that the player may not open is named as one that could not be cleared away, and a folder
// that the player may not list or search as one that could not be looked into; past ten, both are
// only counted, and every other draft is swept all the same, one that the player may only read
// too. The folders are the game's: the one where the times are kept, through a link, cannot be
// listed, and that of the screens can be listed but not searched. Root is bound by no mode, so the
// game runs as a player who is not.
TEST_F(ProcessTest, TheSweepClearsEveryDraftThatItCanAndNamesOrCountsThoseThatItCannot) {
  const std::string token = ".00000000deadbeef";
  const auto Draft = [](const std::string& file, int which, const std::string& suffix = "") {
    return fs::path(file + ".new" + std::to_string(kit::EndedProcess(which)) + suffix);
  };
  const fs::path closed = Scratch.Path() / "kept";
  const fs::path unsearchable = "private/screens";
  const std::vector<fs::path> unopened = {Draft("player.txt", 0),
                                          Draft("documents/settings.txt", 1, token),
                                          Draft("documents/settings.txt.bad", 2),
                                          Draft("player.txt.bad10", 3),
                                          Draft("player.txt.bad", 4, token),
                                          Draft("player.txt.bad2", 5),
                                          Draft("documents/times.txt", 6),
                                          Draft("documents/deaths.txt.bad", 7, token),
                                          Draft("documents/achievements.txt", 8),
                                          Draft("documents/times.txt.bad3", 9, token)};
  const std::vector<fs::path> swept = {Draft("player.txt", 20),
                                       Draft("player.txt.bad", 21),
                                       Draft("documents/settings.txt", 22),
                                       Draft("documents/settings.txt.bad", 23, token),
                                       Draft("documents/deaths.txt", 24),
                                       Draft("documents/achievements.txt.bad", 25, token),
                                       Draft("player.txt.bad9", 26)};
  const std::vector<fs::path> readOnly = {Draft("documents/times.txt", 30),
                                          Draft("player.txt.bad3", 31)};
  for (const std::size_t failures : {6, 12}) {
    SCOPED_TRACE(std::to_string(failures) + " failures");
    fs::remove_all(Data);
    fs::remove_all(closed);
    Plant("documents/achievements.txt", FirstDeathFlags);
    for (const fs::path& file : swept) Plant(file, "half a sa");
    for (const fs::path& file : readOnly) {
      Plant(file, "half a sa");
      fs::permissions(Data / file,
                      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    std::vector<fs::path> failing(unopened.begin(), unopened.begin() + failures - 2);
    for (const fs::path& file : failing) {
      Plant(file, "half a sa");
      fs::permissions(Data / file, fs::perms::none);
    }
    Plant(Draft(unsearchable.string() + "/index.dat", 40), "half a sa");
    fs::create_directories(closed);
    Plant(closed / Draft("times.txt", 41), "half a sa");
    fs::create_symlink(closed / "times.txt", Data / "documents/times.txt");
    fs::permissions(closed, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(Data / unsearchable,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::vector<fs::path> folders = {closed, unsearchable};
    failing.insert(failing.end(), folders.begin(), folders.end());
    // The scratch folder cannot be removed while these stay closed.
    const struct Reopen {
      std::vector<fs::path> folders;
      ~Reopen() {
        std::error_code error;
        for (const fs::path& folder : folders) fs::permissions(folder, fs::perms::owner_all, error);
      }
    } reopen{{closed, Data / unsearchable}};

    const Player player = AsPlayer();
    EXPECT_EQ(Run("SDL_VIDEODRIVER=offscreen " + player.Command, player.Program), 0);
    std::vector<fs::path> named;
    for (const fs::path& path : failing) {
      const std::string line = (std::ranges::count(folders, path) != 0
                                    ? "could not look into a folder for crashes' drafts: "
                                    : "could not clear away a crash's draft: ") +
                               (Data / path).string() + ": ";
      if (std::ranges::any_of(Messages, [&](const std::string& message) {
            return message.find(line) != std::string::npos;
          })) {
        named.push_back(path);
      }
    }
    const std::size_t mostNamed = 10;
    EXPECT_EQ(named.size(), std::min(failures, mostNamed)) << testing::PrintToString(named);
    std::vector<testing::Matcher<std::string>> lines(named.size(), HasSubstr("warning: "));
    if (failures > mostNamed) {
      lines.push_back(HasSubstr("could not clear away or look into " +
                                std::to_string(failures - mostNamed) +
                                " more drafts of crashes or folders where they may be"));
    }
    EXPECT_THAT(Messages, ElementsAreArray(lines));
    for (const fs::path& file : swept) EXPECT_FALSE(fs::exists(Data / file)) << file;
    for (const fs::path& file : readOnly) EXPECT_FALSE(fs::exists(Data / file)) << file;
    for (const fs::path& file : failing) EXPECT_TRUE(fs::exists(Data / file)) << file;
    EXPECT_THAT(Saved("player.txt"), HasSubstr("tarn.first_death"));
  }
}

// The start looks for a crash's drafts beside the file that a link at a saved name leads to, among
// the player's own files, and takes there only those named as the game now names them: the
// player's record.txt.new1 stays. A link to a folder has no drafts beside it, and the folder above
// it, the player's home here, is never listed. The trace shows the record's folder listed, once, so
// it would show a listing of the home.
TEST_F(ProcessTest, TheStartLooksForDraftsOnlyBesideAFileThatALinkAtASavedNameLeadsTo) {
  const fs::path home = Scratch.Path() / "home";
  fs::create_directories(home / "Music");
  fs::create_directories(home / "Records");
  const std::string draft =
      "Records/record.txt.new" + std::to_string(kit::EndedProcess()) + ".00000000deadbeef";
  Scratch.Write("home/" + draft, "half a sa");
  Scratch.Write("home/Records/record.txt.new1", "the player's");
  Scratch.Write("home/Records/record.txt", "score \"world-2\" 4500\n");
  fs::create_directories(Data / "documents");
  fs::create_symlink(home / "Records/record.txt", Data / "player.txt");
  fs::create_symlink(home / "Music", Data / "documents/settings.txt");
  Plant("documents/achievements.txt", FirstDeathFlags);

  const fs::path trace = Scratch.Path() / "trace";
  EXPECT_EQ(RunToTheFirstSave("ASAN_OPTIONS=detect_leaks=0 strace -qq -e trace=openat,rename -o '" +
                              trace.string() + "'"),
            0);
  EXPECT_THAT(Messages, ElementsAre(HasSubstr("settings.txt leads to " + (home / "Music").string() +
                                              ", which is not a file")));
  EXPECT_FALSE(fs::exists(home / draft));
  EXPECT_EQ(Saved("../home/Records/record.txt.new1"), "the player's");
  EXPECT_THAT(Saved("../home/Records/record.txt"), HasSubstr("tarn.first_death"));
  // The sweep is over before the first save's rename, after which the sync of the record's folder
  // opens it as a listing would.
  const tarn::SystemCallTrace calls(trace);
  const std::optional<std::size_t> firstSave = calls.Find({"rename("});
  ASSERT_TRUE(firstSave);
  const auto Listings = [&](const fs::path& folder) {
    const std::vector<std::string> parts = {"openat(AT_FDCWD, \"" + folder.string() + "\", ",
                                            "O_DIRECTORY"};
    int listings = 0;
    for (auto open = calls.FindOpen(parts); open && *open < *firstSave;
         open = calls.FindOpen(parts, *open + 1)) {
      ++listings;
    }
    return listings;
  };
  EXPECT_EQ(Listings(home / "Records"), 1) << "listed once, for both what links lead to and drafts";
  EXPECT_EQ(Listings(home), 0);
  EXPECT_EQ(Listings(home / "Music"), 0);
}

// Where a link at a saved name cannot be read, the folder of the file that a save through it
// writes, and so its drafts, cannot be found: the start says so. Only that link's reading fails.
TEST_F(ProcessTest, TheStartNamesALinkAtASavedNameThatItCannotRead) {
  const fs::path link = Data / "documents/times.txt";
  fs::create_directories(link.parent_path());
  fs::create_symlink(Scratch.Path() / "kept/times.txt", link);
  Plant("documents/achievements.txt", FirstDeathFlags);
  EXPECT_EQ(
      RunToTheFirstSave("ASAN_OPTIONS=detect_leaks=0 strace -qq -o /dev/null -P '" + link.string() +
                        "' -e trace=readlink,readlinkat "
                        "-e inject=readlink,readlinkat:error=EIO"),
      0);
  EXPECT_THAT(Messages, testing::Contains(
                            HasSubstr("could not look into the folder of what a link leads to: " +
                                      link.string() + ": Input/output error")));
}

// A game that strace stops at a call of a save (-e inject=<call>:signal=SIGSTOP, with its trace
// written to a file) stays stopped there until it is sent SIGCONT. This waits until the trace says
// that the game has stopped, and lets it go on when told or, however the test ends, at its end.
class StoppedGame {
 public:
  // The game is the one that writes the draft, whose name holds its process number.
  StoppedGame(const fs::path& trace, const fs::path& draft) {
    const std::string name = draft.filename().string();
    id_ = std::stoi(name.substr(name.rfind(".new") + 4));
    tarn::WaitFor("the game stopped at its call", [&] {
      std::ostringstream text;
      text << std::ifstream(trace).rdbuf();
      return text.str().find("--- stopped by SIGSTOP ---") != std::string::npos;
    });
  }
  StoppedGame(const StoppedGame&) = delete;
  StoppedGame& operator=(const StoppedGame&) = delete;
  ~StoppedGame() { LetGo(); }

  void LetGo() const { kill(id_, SIGCONT); }

 private:
  pid_t id_ = 0;
};

// The first copy is stopped at the sync of its draft until the second copy has started, and the
// second copy's sweep at start must see that the draft is still being written, though a signal
// broke off the first one's wait for its lock.
TEST_F(ProcessTest, ASecondCopyLeavesTheDraftThatTheFirstIsWriting) {
  Plant("documents/achievements.txt", FirstDeathFlags);
  const fs::path trace = Scratch.Path() / "first.trace";
  tarn::ChildProcess first = Start("ASAN_OPTIONS=detect_leaks=0 strace -qq -o '" + trace.string() +
                                       "' -e trace=fsync,flock -e inject=flock:error=EINTR:when=1 "
                                       "-e inject=fsync:signal=SIGSTOP:when=1",
                                   "first.log");
  const auto Drafts = [&] {
    std::vector<fs::path> drafts;
    for (const fs::directory_entry& entry : fs::directory_iterator(Data)) {
      if (entry.path().filename().string().starts_with("player.txt.new")) {
        drafts.push_back(entry.path());
      }
    }
    return drafts;
  };
  tarn::WaitFor("the first copy's draft", [&] { return !Drafts().empty(); });
  const std::vector<fs::path> draft = Drafts();
  const StoppedGame stopped(trace, draft.front());

  tarn::ChildProcess second = Start("", "second.log");
  tarn::WaitFor("the second copy's start",
                [&] { return second.Output().find("debug: event") != std::string::npos; });
  EXPECT_TRUE(fs::exists(draft.front())) << "the second copy took the first one's draft";
  stopped.LetGo();
  tarn::WaitFor("the first copy's save",
                [&] { return first.Output().find("debug: event") != std::string::npos; });
  EXPECT_THAT(first.Output(), testing::Not(HasSubstr("warning")));
  EXPECT_THAT(second.Output(), testing::Not(HasSubstr("warning")));
  EXPECT_THAT(Saved("player.txt"), HasSubstr("tarn.first_death"));
  for (tarn::ChildProcess* copy : {&first, &second}) {
    copy->AskToEnd();
    EXPECT_EQ(copy->Wait(), 0);
  }
}

// A sweep that starts while a new draft waits for its lock takes it, as it would a crash's; the
// writer then finds it gone and writes another. The writer is stopped in its wait, which the stop
// breaks off before the lock is taken, until the sweep is done.
TEST_F(ProcessTest, ASaveWhoseNewDraftIsSweptBeforeItsLockWritesAnother) {
  Plant("documents/achievements.txt", FirstDeathFlags);
  const fs::path trace = Scratch.Path() / "game.trace";
  tarn::ChildProcess game = Start("ASAN_OPTIONS=detect_leaks=0 strace -qq -o '" + trace.string() +
                                      "' -e trace=flock "
                                      "-e inject=flock:error=EINTR:signal=SIGSTOP:when=1",
                                  "game.log");
  fs::path draft;
  tarn::WaitFor("the record's draft", [&] {
    for (const fs::directory_entry& entry : fs::directory_iterator(Data)) {
      if (entry.path().filename().string().starts_with("player.txt.new")) draft = entry.path();
    }
    return !draft.empty();
  });
  const StoppedGame stopped(trace, draft);
  RemoveAbandonedDrafts({{Data, {LocalPlayer::Saves}}});
  // Gone and not yet renamed: the sweep took it.
  ASSERT_FALSE(fs::exists(draft));
  ASSERT_FALSE(fs::exists(Data / "player.txt")) << "the game was not stopped before its lock";
  stopped.LetGo();

  tarn::WaitFor("the save",
                [&] { return game.Output().find("debug: event") != std::string::npos; });
  EXPECT_THAT(game.Output(), testing::Not(HasSubstr("warning")));
  EXPECT_EQ(Saved("player.txt"), "achievement \"tarn.first_death\" 100\n");
  game.AskToEnd();
  EXPECT_EQ(game.Wait(), 0);
}

// Each save writes a draft of a name of its own, even beside drafts of its own process number that
// crashes left, as in a sandbox, where every copy is process 1, and on a disk without locks, where
// the sweep leaves a young draft. And whatever draft a save writes, the next start clears, should a
// crash leave it. A random part written too short is short only where its first digit would be 0,
// in one draft of sixteen, so there are drafts enough to show one.
TEST_F(ProcessTest, EachSaveHasADraftOfItsOwnWhichTheNextStartClearsIfACrashLeftIt) {
  constexpr std::size_t Saves = 100;
  const std::string record = "score \"world-1\" 5\n";
  fs::create_directories(Data);
  const FileDescriptor watch(inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
  ASSERT_TRUE(watch.IsOpen());
  ASSERT_GE(inotify_add_watch(watch.Number(), Data.c_str(), IN_CREATE), 0);
  const auto Created = [&] {
    std::vector<std::string> names;
    alignas(inotify_event) std::array<char, 4096> events;
    for (ssize_t size; (size = read(watch.Number(), events.data(), events.size())) > 0;) {
      for (std::size_t at = 0; at < static_cast<std::size_t>(size);) {
        const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
        names.emplace_back(event->name);
        at += sizeof(inotify_event) + event->len;
      }
    }
    return names;
  };
  FileStorage storage(Data);
  std::set<std::string> drafts;
  for (std::size_t save = 0; save < Saves; ++save) {
    ASSERT_NO_THROW(storage.Write("player.txt", record)) << "save " << save;
    const std::vector<std::string> created = Created();
    ASSERT_THAT(created, ElementsAre(testing::StartsWith("player.txt.new")));
    Plant(created.front(), "half a sa");  // as a crash leaves it
    Created();
    drafts.insert(created.front());
  }
  EXPECT_EQ(drafts.size(), Saves);

  Plant("documents/achievements.txt", FirstDeathFlags);
  EXPECT_EQ(RunToTheFirstSave(""), 0);
  EXPECT_THAT(Messages, testing::IsEmpty());
  std::vector<std::string> left;
  std::ranges::copy_if(drafts, std::back_inserter(left),
                       [&](const std::string& draft) { return fs::exists(Data / draft); });
  EXPECT_THAT(left, testing::IsEmpty());
  EXPECT_EQ(Saved("player.txt"), "achievement \"tarn.first_death\" 100\n" + record);
}

// Two sandboxed copies have the same process number. On a disk without locks, drafts of their own
// keep two saves at once apart. Each copy's first sync, that of its record's draft at start, is
// held for longer than a loaded machine takes to start the other, so that the saves overlap, which
// the traces must show; should a pair's not, another pair is tried.
TEST_F(ProcessTest, TwoSandboxedCopiesWithoutLocksSaveAtOnceEachThroughADraftOfItsOwn) {
  const std::optional<std::string> sandbox = Sandbox();
  if (!sandbox) {
    GTEST_SKIP() << "unshare cannot make a pid namespace here, neither as this user nor as root "
                    "of a user namespace, so no copy can be sandboxed";
  }
  constexpr int MostPairs = 5;
  bool overlapped = false;
  for (int pair = 1; pair <= MostPairs && !overlapped; ++pair) {
    SCOPED_TRACE("pair " + std::to_string(pair));
    fs::remove_all(Data);
    Plant("documents/achievements.txt", FirstDeathFlags);
    const auto Copy = [&](const std::string& name) {
      return Start("ASAN_OPTIONS=detect_leaks=0 strace -f --seccomp-bpf -qq -ttt -o '" +
                       (Scratch.Path() / (name + ".trace")).string() +
                       "' -e trace=openat,rename,flock,fsync -e inject=flock:error=ENOLCK "
                       "-e inject=fsync:delay_enter=3s:when=1 " +
                       *sandbox,
                   name + ".log");
    };
    tarn::ChildProcess first = Copy("first");
    tarn::ChildProcess second = Copy("second");
    for (tarn::ChildProcess* copy : {&first, &second}) {
      tarn::WaitFor("a copy's save",
                    [&] { return copy->Output().find("debug: event") != std::string::npos; });
    }
    for (tarn::ChildProcess* copy : {&first, &second}) {
      EXPECT_THAT(copy->Output(), testing::Not(HasSubstr("warning")));
      copy->AskToEnd();
      EXPECT_EQ(copy->Wait(), 0);
    }
    EXPECT_EQ(Saved("player.txt"), "achievement \"tarn.first_death\" 100\n");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Data)) {
      EXPECT_THAT(entry.path().filename().string(), testing::Not(HasSubstr(".new")));
    }

    const DraftSpan a = DraftIn(Scratch.Path() / "first.trace", "player.txt");
    const DraftSpan b = DraftIn(Scratch.Path() / "second.trace", "player.txt");
    for (const DraftSpan& span : {a, b}) {
      EXPECT_THAT(span.Name,
                  testing::AnyOf("player.txt.new1", testing::StartsWith("player.txt.new1.")))
          << "each is process 1";
    }
    overlapped = a.Created < b.Renamed && b.Created < a.Renamed;
  }
  EXPECT_TRUE(overlapped) << "in " << MostPairs << " pairs, no two saves overlapped";
}

// The file is replaced before the folder's sync fails, so the damage kept aside once is not kept
// aside again.
TEST_F(ProcessTest, AFolderSyncThatFailsAfterTheRenameLeavesTheSaveMadeAndSaysSo) {
  const std::string damaged = "score \"world-2\" 4500\ngarbage\n";
  Plant("player.txt", damaged);
  Plant("documents/achievements.txt", FirstDeathFlags);
  const std::string folder = Data.string();
  EXPECT_EQ(
      Run("SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 strace -qq -o /dev/null -P '" +
          folder + "' -e trace=fsync -e inject=fsync:error=EIO"),
      0);
  const std::string unsynced =
      " is saved, but may not outlast a power cut: " + folder + ": Input/output error";
  EXPECT_THAT(Messages,
              ElementsAre(HasSubstr("player.txt, line 2: "),
                          HasSubstr(folder + "/player.txt.bad" + unsynced),
                          HasSubstr("kept the damaged player.txt aside as player.txt.bad"),
                          HasSubstr(folder + "/player.txt" + unsynced)));
  EXPECT_EQ(Run("SDL_VIDEODRIVER=offscreen"), 0) << "a later start finds the record whole";
  EXPECT_THAT(Messages, testing::IsEmpty());
  EXPECT_EQ(Saved("player.txt"),
            "achievement \"tarn.first_death\" 100\n"
            "score \"world-2\" 4500\n");
  EXPECT_EQ(Saved("player.txt.bad"), damaged);
  EXPECT_FALSE(fs::exists(Data / "player.txt.bad2"));
}

// A file that the game made is its own, whoever puts another in its place. Here a backup tool
// copies each file away and back once the first world is over, a new file at each name with the
// same bytes, and keeps its copy, so that the copy's number stays taken. Each later save of the
// run, of a setting, a death and the second world's end, replaces the copy.
TEST_F(ProcessTest, ACopyPutBackOverAFileThatTheGameMadeIsReplacedByEachLaterSave) {
  const std::vector<fs::path> files = {"documents/settings.txt", "documents/deaths.txt",
                                       "documents/achievements.txt", "documents/times.txt",
                                       "player.txt"};
  const fs::path backup = Scratch.Path() / "backup";
  fs::create_directories(backup);
  const auto PutBackACopy = [&] {
    for (const fs::path& file : files) {
      const fs::path copy = Data / (file.string() + ".copy");
      fs::copy_file(Data / file, copy);
      fs::create_hard_link(copy, backup / file.filename());
      fs::rename(copy, Data / file);
    }
  };

  // Each level but a world's first clears itself, as in the play through a world.
  const tarn::StandInLevels levels("........\n...So...\n..######\n",
                                   "........\n...S....\n...o....\n..######\n");
  EXPECT_EQ(Play(Player{}, levels, TwoWorldsPlay,
                 [&](const UntilLogged& Until) {
                   Until("screen World table", "mousemove 640 400 click 1 sleep 0.2");
                   Until("screen World 1, sector 1", "key Return sleep 0.2");
                   Until("event Achievement / tarn.first_death",
                         "key Return keydown Left sleep 0.3");
                   Until("screen World 1, sector 2",
                         "keyup Left key Return sleep 0.5 keydown Right sleep 1 keyup Right");
                   Until("screen World result", "");
                   Until("event Achievement / tarn.world1", "");
                   PutBackACopy();
                   // On from the result to the second world, a death, a setting and its end.
                   Until("screen World 2, sector 1", "key Return sleep 0.3");
                   Until("screen World 2, sector 1",
                         "mousemove 640 400 click 1 keydown Left sleep 0.3", 2);
                   ClickASetting(Until, "screen World 2, sector 1", 2);
                   Until("screen World 2, sector 2",
                         "keyup Left key Return sleep 0.5 keydown Right sleep 1 keyup Right");
                   Until("event Achievement / tarn.world2", "");
                 }),
            0);
  EXPECT_THAT(Messages, testing::IsEmpty());
  for (const fs::path& file : files) {
    EXPECT_FALSE(fs::equivalent(Data / file, backup / file.filename())) << file << " is the copy";
  }
  EXPECT_EQ(Saved("documents/settings.txt"), "True\nTrue\n3\nFalse\nFalse\n");
  EXPECT_GT(std::stoi(Saved("documents/deaths.txt")), 1);
  EXPECT_THAT(Saved("documents/achievements.txt"), testing::StartsWith("True\nTrue\n"))
      << "both worlds completed";
  std::istringstream times(Saved("documents/times.txt"));
  std::string first, second;
  std::getline(times, first);
  std::getline(times, second);
  EXPECT_NE(second, "1.00:00:00") << "the second world's time";
  EXPECT_THAT(Saved("player.txt"), AllOf(HasSubstr("tarn.world1"), HasSubstr("tarn.world2")));
}

// An editor that saves by renaming its own file over the settings, made by the game in this run or
// read at start, has its file replaced by the game's next save, a click on a setting.
TEST_F(ProcessTest, SettingsThatAnEditorSavedByARenameAreReplacedByTheNextSave) {
  // Into the first world, on to its second sector, and a click there.
  constexpr std::chrono::seconds EditorsPlay = FirstDeathPlay + 10s;
  const struct Case {
    std::string Read;  // none: the tutorial's end makes the file
    std::string Saved;
  } cases[] = {
      {"", "True\nTrue\n3\nFalse\nFalse\n"},
      {"False\nTrue\n4\nFalse\nTrue\n", "False\nTrue\n4\nFalse\nTrue\n"},  // the intro is over
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Read.empty() ? "made" : "read");
    fs::remove_all(Data);
    if (!test.Read.empty()) Plant("documents/settings.txt", test.Read);
    EXPECT_EQ(Play(Player{}, tarn::StandInLevels(), EditorsPlay,
                   [&](const UntilLogged& Until) {
                     Until("screen World table", "mousemove 640 400 click 1 sleep 0.2");
                     Until("screen World 1, sector 1", "key Return sleep 0.2");
                     Until("screen World 1, sector 2",
                           "key Return sleep 0.5 keydown Right sleep 1 keyup Right");
                     Plant("documents/settings.txt~", "True\nFalse\n1\nTrue\nTrue\n");
                     fs::rename(Data / "documents/settings.txt~", Data / "documents/settings.txt");
                     ClickASetting(Until, "screen World 1, sector 2");
                   }),
              0);
    EXPECT_THAT(Messages, testing::IsEmpty());
    EXPECT_EQ(Saved("documents/settings.txt"), test.Saved);
  }
}

// Where the game read its files at start, or saved them, is where it saves them. A drive taken
// away while the game runs leaves its bare mount point, where a save would lie hidden once the
// drive is back, at the end of a link to the drive's top folder at documents/, at player.txt or at
// the data folder; and a drive mounted over the data folder after the start, empty here, is not
// where the game read its files either. Through a click and a death, nothing is saved there, each
// file is named once, the player's files are whole once the drive is back, or gone, and the next
// start reads them. The drive is a folder bound into place, or a disk in memory, in a mount
// namespace of the test's own, which only root may make and which the game shares.
TEST_F(ProcessTest, NothingIsSavedInAFolderOtherThanTheOneWhereTheGameReadItsFiles) {
  if (!HasMountsOfItsOwn()) GTEST_SKIP() << "no drive can be mounted here, as only root may";
  const fs::path drive = Scratch.Path() / "drive";
  const fs::path disk = Scratch.Path() / "disk";  // which is mounted there
  std::string flags;
  for (int line = 1; line <= 19; ++line) flags += "False\n";
  const std::map<std::string, std::string> texts = {
      {"settings.txt", "True\nTrue\n5\nTrue\nFalse\n"},  // the intro is still to come
      {"deaths.txt", "41\n"},
      {"achievements.txt", flags},
      {"times.txt", "00:01:35.5000000\n" + std::string("01:00:00\n") + "1.00:00:00\n1.00:00:00\n" +
                        "1.00:00:00\n1.00:00:00\n1.00:00:00\n1.00:00:00\n"},
      {"player.txt", "score \"world-2\" 4500\n"}};
  // What the next start, through a death, makes of what it reads.
  const std::map<std::string, std::string> nextStart = {
      {"deaths.txt", "42\n"},
      {"player.txt", "achievement \"tarn.first_death\" 100\nscore \"world-2\" 4500\n"}};
  const auto Read = [](const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
  };
  const std::vector<fs::path> documents = {"settings.txt", "deaths.txt", "achievements.txt",
                                           "times.txt"};
  std::vector<fs::path> everything;
  for (const fs::path& file : documents) everything.push_back("documents" / file);
  everything.emplace_back("player.txt");
  const struct Case {
    fs::path Link, LeadsTo;       // none: the drive is mounted over the data folder
    std::vector<fs::path> Files;  // from the drive's top folder
  } cases[] = {
      {Data / "documents", drive, documents},
      {Data / "player.txt", drive / "player.txt", {"player.txt"}},
      {Data, drive, everything},
      {{}, {}, everything},
  };
  const struct Unmount {
    std::vector<fs::path> points;
    ~Unmount() {
      for (const fs::path& point : points) umount2(point.c_str(), MNT_DETACH);
    }
  } unmount{{drive, Data}};
  for (const Case& test : cases) {
    const bool isMountedLate = test.Link.empty();
    SCOPED_TRACE(isMountedLate ? "mounted over the data folder" : test.Link.string());
    fs::remove_all(Data);
    fs::remove_all(disk);
    fs::remove_all(drive);  // what an earlier case may have saved there
    fs::create_directories(drive);
    const fs::path kept = isMountedLate ? Data : disk;
    for (const fs::path& file : test.Files) {
      fs::create_directories((kept / file).parent_path());
      std::ofstream(kept / file) << texts.at(file.filename());
    }
    if (!isMountedLate) {
      ASSERT_EQ(mount(disk.c_str(), drive.c_str(), nullptr, MS_BIND, nullptr), 0);
      fs::create_directories(test.Link.parent_path());
      fs::create_symlink(test.LeadsTo, test.Link);
    }
    const fs::path point = isMountedLate ? Data : drive;
    EXPECT_EQ(PlayToAFirstDeath(Player{},
                                [&] {
                                  const int done =
                                      isMountedLate
                                          ? mount("drive", Data.c_str(), "tmpfs", 0, nullptr)
                                          : umount2(drive.c_str(), MNT_DETACH);
                                  ASSERT_EQ(done, 0);
                                }),
              0);
    std::vector<testing::Matcher<std::string>> named;
    for (const fs::path& file : test.Files) {
      if (file.filename() == "times.txt") continue;  // not saved before a world's end
      named.push_back(HasSubstr(file.filename().string() +
                                " is not saved: its folder is not the one where the game read or "
                                "saved it, so this run's changes to it are not kept, and the next "
                                "start reads what is there"));
    }
    EXPECT_THAT(Messages, testing::UnorderedElementsAreArray(named));
    std::vector<fs::path> there;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(point)) {
      there.push_back(entry.path().lexically_relative(point));
    }
    EXPECT_THAT(there, testing::IsEmpty()) << "saved in the place of the folder";

    ASSERT_EQ(isMountedLate ? umount2(Data.c_str(), 0)
                            : mount(disk.c_str(), drive.c_str(), nullptr, MS_BIND, nullptr),
              0);
    for (const fs::path& file : test.Files) {
      EXPECT_EQ(Read(kept / file), texts.at(file.filename())) << file;
    }
    // What the game saved in its own folders holds the first death, which the next play waits for.
    if (!isMountedLate && test.Link != Data) {
      for (const fs::path& other : {Data / "documents", Data / "player.txt"}) {
        if (other != test.Link) fs::remove_all(other);
      }
    }
    EXPECT_EQ(PlayToAFirstDeath(), 0);
    EXPECT_THAT(Messages, testing::IsEmpty());
    for (const fs::path& file : test.Files) {
      const auto next = nextStart.find(file.filename());
      if (next != nextStart.end()) {
        EXPECT_EQ(Read(kept / file), next->second) << file;
      }
    }
    if (!isMountedLate) {
      ASSERT_EQ(umount2(drive.c_str(), 0), 0);
    }
  }
}

// The data folder, deleted while the game runs, is made again by the saves that follow, each file
// by its own save: a click, a death and a world's end.
TEST_F(ProcessTest, TheDataFolderDeletedWhileTheGameRunsIsMadeAgainWithEveryFile) {
  std::string flags;
  for (int line = 1; line <= 19; ++line) flags += line == 7 ? "True\n" : "False\n";
  Plant("documents/settings.txt", "True\nTrue\n5\nTrue\nFalse\n");
  Plant("documents/deaths.txt", "41\n");
  Plant("documents/achievements.txt", flags);
  Plant("player.txt", "score \"world-2\" 4500\n");

  EXPECT_EQ(PlayToAFirstDeathAndThroughAWorld([&] { fs::remove_all(Data); }), 0);
  EXPECT_THAT(Messages, testing::IsEmpty());
  EXPECT_EQ(Saved("documents/settings.txt"), "True\nTrue\n5\nFalse\nFalse\n");
  EXPECT_EQ(Saved("documents/deaths.txt"), "42\n");
  EXPECT_THAT(Saved("documents/achievements.txt"),
              testing::StartsWith("True\nFalse\nFalse\nFalse\nFalse\nTrue\nTrue\n"));
  EXPECT_THAT(Saved("documents/times.txt"), testing::Not(testing::StartsWith("1.00:00:00\n")));
  EXPECT_THAT(Saved("player.txt"), AllOf(HasSubstr("tarn.first_death"), HasSubstr("tarn.world1"),
                                         HasSubstr("score \"world-2\" 4500\n")));
}

}  // namespace
}  // namespace desktop
