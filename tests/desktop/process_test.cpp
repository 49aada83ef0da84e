#include <gmock/gmock.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdio>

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

}  // namespace
}  // namespace desktop
