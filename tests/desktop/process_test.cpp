#include <gmock/gmock.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "support/ended_process.h"
#include "support/scratch_directory.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class ProcessTest : public testing::Test {
 protected:
  // Runs the real program to its end, or sends it SIGTERM when it first logs a screen.
  int Run(const std::string& environment, const fs::path& program = TARN_PROGRAM) {
    const std::string command =
        "echo $$; cd /; unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER; "
        "exec timeout --signal=KILL 300 env TARN_DEBUG=1 ALSOFT_DRIVERS=null XDG_DATA_HOME='" +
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

  kit::ScratchDirectory Scratch;
  std::vector<std::string> Messages;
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

TEST_F(ProcessTest, AtStartItRemovesTheDraftsThatCrashesLeftOfItsSavesAndNothingElse) {
  const fs::path data = Scratch.Path() / "tarn";
  const std::string ended = ".new" + std::to_string(kit::EndedProcess());
  const std::string running = ".new" + std::to_string(getpid());  // as if a second copy wrote
  const std::vector<fs::path> drafts = {
      "documents/settings.txt" + ended,     "documents/times.txt" + ended,
      "documents/deaths.txt" + ended,       "documents/achievements.txt" + ended,
      "documents/settings.txt.bad" + ended, "player.txt" + ended};
  const std::map<fs::path, std::string> others = {
      {"documents/settings.txt", "False\nTrue\n4\nFalse\nTrue\n"},
      {"documents/deaths.txt", "12\n"},
      {"documents/settings.txt.bad", "True\n"},
      {"player.txt", "score \"world-1\" 9000\n"},
      {"documents/settings.txt" + running, "True\n"},
      {"documents/settings.txt.new", "kept"},
      {"documents/deaths.txt.newest", "kept"},
      {"documents/notes.txt" + ended, "kept"},
      {"documents/player.txt" + ended, "kept"},
      {"player.txt" + ended + ".old", "kept"}};
  const auto plant = [&](const fs::path& file, const std::string& text) {
    fs::create_directories((data / file).parent_path());
    std::ofstream(data / file) << text;
  };
  for (const fs::path& file : drafts) plant(file, "half a sa");
  for (const auto& [file, text] : others) plant(file, text);

  EXPECT_EQ(Run("SDL_VIDEODRIVER=offscreen"), 0);
  for (const fs::path& file : drafts) EXPECT_FALSE(fs::exists(data / file)) << file;
  for (const auto& [file, text] : others) {
    std::ostringstream found;
    found << std::ifstream(data / file).rdbuf();
    EXPECT_EQ(found.str(), text) << file;
  }
}

}  // namespace
}  // namespace desktop
