#include <gmock/gmock.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <functional>
#include <iomanip>
#include <set>
#include <sstream>
#include <system_error>

#include "desktop/services/draft_sweep.h"
#include "desktop/services/drafts.h"
#include "desktop/services/file_storage.h"
#include "desktop/services/local_player.h"
#include "desktop/services/route_reachability.h"
#include "kit/content/content_manager.h"
#include "kit/core/log.h"
#include "kit/headless/memory_storage.h"
#include "kit/services/damaged_saves.h"
#include "shell/data/game_data.h"
#include "shell/screens/screen_state_store.h"
#include "support/ended_process.h"
#include "support/locked_file.h"
#include "support/scratch_directory.h"

namespace desktop {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;
using namespace reachability;

// What is logged while it lives.
class LoggedLines {
 public:
  LoggedLines()
      : former_(SetLogSink([this](LogLevel, std::string_view text) { Lines.emplace_back(text); })) {
  }
  LoggedLines(const LoggedLines&) = delete;
  LoggedLines& operator=(const LoggedLines&) = delete;
  ~LoggedLines() { SetLogSink(former_); }

  std::vector<std::string> Lines;

 private:
  LogSink former_;
};

// Reads a save at start, as the game does, and gives back what it read.
std::optional<std::string> ReadAtStart(const Storage& storage, std::string_view name,
                                       SaveState& state) {
  std::optional<std::string> text;
  ReadSave(storage, name, state, [&](std::string_view read) {
    text = read;
    return true;
  });
  return text;
}

// Runs `run` in a child process once `setUp` has made the child what the test needs, which the
// test's own process must not become for good, and gives back the lines that `run` returns, and
// what it threw or how the child ended where it did not end well. Nothing where the child could not
// be set up.
std::optional<std::vector<std::string>> InAChild(
    const std::function<bool()>& setUp, const std::function<std::vector<std::string>()>& run) {
  constexpr int NotSetUp = 3;
  int ends[2] = {};
  if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    if (!setUp()) _exit(NotSetUp);
    std::vector<std::string> lines;
    try {
      lines = run();
    } catch (const std::exception& error) {
      lines = {std::string("threw: ") + error.what()};
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    for (std::size_t at = 0; at < text.size();) {
      const ssize_t written = write(ends[1], text.data() + at, text.size() - at);
      if (written <= 0) _exit(1);
      at += written;
    }
    _exit(0);
  }
  close(ends[1]);
  std::string text;
  std::array<char, 4096> piece;
  for (ssize_t count; (count = read(ends[0], piece.data(), piece.size())) != 0;) {
    if (count > 0) text.append(piece.data(), count);
    if (count < 0 && errno != EINTR) break;
  }
  close(ends[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) {
    throw std::system_error(errno, std::generic_category(), "fork");
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == NotSetUp) return std::nullopt;
  std::vector<std::string> lines;
  std::istringstream said(text);
  for (std::string line; std::getline(said, line);) lines.push_back(line);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    lines.push_back("the child ended with status " + std::to_string(status));
  }
  return lines;
}

// For a child that saves as a player whom the modes of files bind, as they do not bind root.
bool GiveUpRoot() {
  constexpr uid_t Nobody = 65534;
  return setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0;
}

// For a child whose disk cannot write: every fsync fails, as on a disk gone bad. No filter of
// system calls can be taken off again.
bool FailEverySync() {
  sock_filter program[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog filter{.len = static_cast<unsigned short>(std::size(program)),
                          .filter = program};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

TEST(FileStorageTest, KeepsWholeFilesInsideItsFolder) {
  ScratchDirectory scratch;
  FileStorage storage(scratch.Path() / "not/yet/there");
  EXPECT_EQ(storage.Read("state/b"), std::nullopt);
  EXPECT_FALSE(storage.DirectoryExists("state"));

  const std::string bytes(10'000, '\0');
  storage.Write("state/b", bytes + "longer");
  storage.Write("state/b", bytes);
  storage.Write("state/c", "");
  storage.Write("state/d", "");
  storage.CreateDirectory("state/folder");
  storage.Rename("state/c", "state/a");
  storage.Delete("state/d");
  EXPECT_EQ(storage.Read("state/b"), bytes);
  EXPECT_EQ(storage.Read("state/a"), "");
  // Each write has a draft of its own, so nothing that stands at another's draft name is touched:
  // not a crash's draft, nor a hard link to a file outside.
  const std::filesystem::path outside = scratch.Write("outside", "not the game's");
  const std::filesystem::path folder = scratch.Path() / "not/yet/there/state";
  std::filesystem::create_hard_link(outside, folder / ("e.new" + std::to_string(getpid())));
  storage.Write("state/e", "short");
  EXPECT_EQ(storage.Read("state/e"), "short");
  EXPECT_EQ(ReadContentFile(outside), "not the game's");
  std::filesystem::remove(folder / ("e.new" + std::to_string(getpid())));
  storage.Delete("state/e");

  EXPECT_THROW(storage.Write("state/folder", "x"), StorageError);
  // A folder, though empty, is never replaced, not even by a folder, which the system would allow.
  storage.CreateDirectory("state/moved");
  EXPECT_THROW(storage.Rename("state/moved", "state/folder"), NotAFileError);
  EXPECT_TRUE(storage.DirectoryExists("state/moved") && storage.DirectoryExists("state/folder"));
  EXPECT_THROW(storage.Write("state/../../outside", "x"), StorageError);
  EXPECT_THROW(storage.Read("/etc/passwd"), StorageError);
  EXPECT_THAT(storage.List("state"), ElementsAre("a", "b")) << "and no drafts";
  EXPECT_TRUE(storage.Exists("state/a") && storage.Exists("state/folder"));
  std::filesystem::create_symlink("nowhere", folder / "link");
  EXPECT_TRUE(storage.Exists("state/link"));
  EXPECT_FALSE(storage.Exists("state/c"));
}

// Whatever is not a file, or a link to one, is never opened: a pipe would wait for a writer, and a
// device can be endless.
TEST(FileStorageTest, ReadsNothingButFiles) {
  ScratchDirectory scratch;
  FileStorage storage(scratch.Path());
  std::filesystem::create_directory(scratch.Path() / "folder");
  mkfifo((scratch.Path() / "pipe").c_str(), 0666);
  std::filesystem::create_symlink("/dev/zero", scratch.Path() / "device");
  std::filesystem::create_symlink("pipe", scratch.Path() / "to-pipe");
  std::filesystem::create_symlink("loop", scratch.Path() / "loop");
  scratch.Write("file", "");
  std::filesystem::create_symlink("file/inside", scratch.Path() / "through-a-file");
  for (const char* name : {"folder", "pipe", "device", "to-pipe", "loop", "through-a-file"}) {
    EXPECT_THROW(storage.Read(name), NotAFileError) << name;
  }
  std::filesystem::create_symlink("nowhere", scratch.Path() / "dangling");
  EXPECT_EQ(storage.Read("dangling"), std::nullopt);

  // Nor does a write follow a link to anything but a file, lest it replace a device outside.
  EXPECT_THROW(storage.Write("to-pipe", "x"), NotAFileError);
  EXPECT_EQ(std::filesystem::status(scratch.Path() / "pipe").type(),
            std::filesystem::file_type::fifo);
}

// Two copies of the game that both found a folder at a save's name keep it aside once, replacing
// the last copy's file if they must. The first saves; the second finds a file that it never read,
// made by the first, and leaves it to the first, saying so once.
TEST(FileStorageTest, AFolderAtASavesNameIsKeptAsideOnceAndTheSaveGoesOn) {
  for (const int taken : {0, MostCopiesAside}) {
    SCOPED_TRACE(std::to_string(taken) + " copy names taken");
    ScratchDirectory scratch;
    FileStorage storage(scratch.Path());
    storage.Write("save/inside", "the player's");
    for (int number = 1; number <= taken; ++number) {
      storage.Write(CopyAsideName("save", number), "older");
    }
    SaveState first;
    SaveState second;
    EXPECT_EQ(ReadAtStart(storage, "save", first), std::nullopt);
    EXPECT_EQ(ReadAtStart(storage, "save", second), std::nullopt);
    LoggedLines logged;
    WriteSave(storage, "save", "the first copy's", first);
    WriteSave(storage, "save", "the second copy's", second);
    WriteSave(storage, "save", "the second copy's again", second);
    WriteSave(storage, "save", "the first copy's again", first);
    const std::string aside = CopyAsideName("save", std::max(taken, 1));
    EXPECT_EQ(storage.Read("save"), "the first copy's again");
    EXPECT_THAT(logged.Lines,
                ElementsAre(HasSubstr("/save is not a file; moved it aside as " + aside),
                            HasSubstr("save was not read at start, so it is left as it is")));
    EXPECT_EQ(storage.Read(aside + "/inside"), "the player's");
    std::vector<std::string> files = {"save"};
    for (int number = 1; number < taken; ++number) files.push_back(CopyAsideName("save", number));
    EXPECT_THAT(storage.List(""), UnorderedElementsAreArray(files)) << "and no other copy";
  }
}

// Whatever is not a file at a save's name when the save is written is damage, as in a store that
// is never read: named by its own path, kept aside whole, and the file saved anew. A listing holds
// none of it, nor a link, which the player sets up and no delete of the game's may undo.
TEST(FileStorageTest, WhatIsNotAFileWhereASaveIsWrittenIsNamedAndKeptAsideAndTheSaveIsMade) {
  namespace fs = std::filesystem;
  ScratchDirectory scratch;
  FileStorage storage(scratch.Path());
  const fs::path folder = scratch.Path() / "screens";
  fs::create_directories(folder / "folder.dat");
  scratch.Write("screens/folder.dat/inside", "the player's");
  mkfifo((folder / "pipe.dat").c_str(), 0666);
  const struct {
    std::string Name, LeadsTo;  // a link's
  } links[]{{"device.dat", "/dev/zero"},
            {"loop.dat", "loop.dat"},
            {"through-a-file.dat", "index.dat/inside"},
            {"linked.dat", "index.dat"}};
  for (const auto& link : links) fs::create_symlink(link.LeadsTo, folder / link.Name);
  scratch.Write("screens/index.dat", "");
  EXPECT_THAT(storage.List("screens"), ElementsAre("index.dat"));

  LoggedLines logged;
  for (const std::string name :
       {"folder.dat", "pipe.dat", "device.dat", "loop.dat", "through-a-file.dat"}) {
    SCOPED_TRACE(name);
    logged.Lines.clear();
    SaveState known;
    WriteSave(storage, "screens/" + name, "saved", known);
    EXPECT_EQ(storage.Read("screens/" + name), "saved");
    EXPECT_THAT(logged.Lines,
                ElementsAre(AllOf(HasSubstr((folder / name).string() + " "),
                                  HasSubstr("; moved it aside as screens/" + name + ".bad"))));
  }
  EXPECT_EQ(storage.Read("screens/folder.dat.bad/inside"), "the player's");
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder / "pipe.dat.bad")));
  for (const auto& link : links) {
    if (link.Name == "linked.dat") continue;
    EXPECT_EQ(fs::read_symlink(folder / (link.Name + ".bad")), link.LeadsTo) << link.Name;
  }
}

// A link on the way to a save that leads to a folder that is not there, as to a drive not mounted,
// refuses the save and says why; the game never makes the folder where the link leads, which may
// be where the drive is mounted. Once the folder is there, the save is made through the link.
TEST(FileStorageTest, ALinkThatLeadsNowhereRefusesTheSaveAndMakesNoFolder) {
  namespace fs = std::filesystem;
  ScratchDirectory scratch;
  const fs::path data = scratch.Path() / "data";
  const fs::path drive = scratch.Path() / "drive";
  fs::create_directories(data);
  FileStorage player(data);
  FileStorage documents(data / "documents");
  const struct {
    FileStorage& Store;
    fs::path Link, LeadsTo;
    std::string Name, Nowhere;
  } cases[]{
      {documents, data / "documents", drive / "documents", "settings.txt", ", which is not there"},
      {player, data / "player.txt", drive / "record.txt", "player.txt",
       ", in a folder that is not there"},
      {documents, data, drive / "data", "settings.txt", ", which is not there"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Link);
    if (test.Link == data) fs::remove_all(data);
    fs::create_symlink(test.LeadsTo, test.Link);
    const std::string nowhere =
        test.Link.string() + " leads to " + test.LeadsTo.string() + test.Nowhere;
    EXPECT_EQ(test.Store.LinkLeadingNowhere(test.Link == data ? "" : test.Name), nowhere);
    try {
      test.Store.Write(test.Name, "saved");
      ADD_FAILURE() << "saved";
    } catch (const StorageError& error) {
      EXPECT_EQ(error.what(), nowhere);
    }
    EXPECT_FALSE(fs::exists(drive)) << "made where the link leads";

    const bool isFolderLinked = test.Link != data / "player.txt";
    fs::create_directories(isFolderLinked ? test.LeadsTo : test.LeadsTo.parent_path());
    EXPECT_EQ(test.Store.LinkLeadingNowhere(test.Name), std::nullopt);
    test.Store.Write(test.Name, "saved");
    EXPECT_EQ(test.Store.Read(test.Name), "saved");
    EXPECT_TRUE(fs::is_symlink(test.Link));
    fs::remove_all(drive);
    fs::remove(test.Link);
    fs::create_directories(data);
  }
  EXPECT_EQ(player.LinkLeadingNowhere("player.txt"), std::nullopt);
  EXPECT_EQ(documents.LinkLeadingNowhere(""), std::nullopt) << "a folder that the game makes";
  fs::create_symlink("player.txt", data / "player.txt");
  EXPECT_EQ(player.LinkLeadingNowhere("player.txt"), std::nullopt)
      << "a loop of links, which is no file, is named as that";
}

// A link on the way to a save that leads into a folder that the player may not search leads to a
// folder that is there all the same, as a drive that is mounted: the start names no link, and the
// save fails for the reason that it does, making no folder. Root is bound by no mode, so a child
// looks and saves as a player.
TEST(FileStorageTest, ALinkIntoAFolderThatCannotBeSearchedLeadsSomewhereAndTheSaveSaysWhy) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "only root can close a folder to a player and then save as that player";
  }
  namespace fs = std::filesystem;
  ScratchDirectory scratch;
  const fs::path data = scratch.Path() / "data";
  const fs::path inner = scratch.Path() / "closed/inner";
  fs::create_directories(data);
  fs::create_directories(inner);
  fs::permissions(scratch.Path(),
                  fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(inner.parent_path(), fs::perms::none);
  const struct {
    fs::path Link, LeadsTo;
    std::string Name;
    fs::path Failing;  // what the save's error names
  } cases[]{{data / "documents", inner, "settings.txt", data / "documents/settings.txt"},
            {data / "player.txt", inner / "record.txt", "player.txt", inner / "record.txt"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Link);
    fs::create_symlink(test.LeadsTo, test.Link);
    const auto said = InAChild(GiveUpRoot, [&]() -> std::vector<std::string> {
      FileStorage player(data);
      FileStorage documents(data / "documents", player);
      const bool isDocuments = test.Link == data / "documents";
      FileStorage& store = isDocuments ? documents : player;
      const std::string named = store.LinkLeadingNowhere(isDocuments ? "" : test.Name).value_or("");
      try {
        store.Write(test.Name, "saved");
        return {named, "saved"};
      } catch (const StorageError& error) {
        return {named, error.what()};
      }
    });
    ASSERT_TRUE(said) << "the child did not save as a player";
    EXPECT_THAT(*said, ElementsAre("", test.Failing.string() + ": " + std::strerror(EACCES)));
    EXPECT_TRUE(fs::is_empty(inner)) << "made a folder or a file where the link leads";
  }
}

// Each folder that the store makes is synced into the one above it. Where that fails, the folder is
// made all the same, and is said to be made.
TEST(FileStorageTest, AFolderMadeWhoseSyncFailsIsSaidToBeMade) {
  namespace fs = std::filesystem;
  ScratchDirectory scratch;
  FileStorage storage(scratch.Path());
  const auto said = InAChild(FailEverySync, [&] {
    LoggedLines logged;
    storage.CreateDirectory("private/screens");
    return logged.Lines;
  });
  if (!said) GTEST_SKIP() << "this system lets no process filter its system calls";
  const auto Unsynced = [&](const fs::path& folder) {
    return (scratch.Path() / folder).string() + " is made, but may not outlast a power cut: " +
           (scratch.Path() / folder).parent_path().string() + ": " + std::strerror(EIO);
  };
  EXPECT_THAT(*said, ElementsAre(Unsynced("private/screens"), Unsynced("private")));
  EXPECT_TRUE(storage.DirectoryExists("private/screens"));
}

// A drive mounted, once the game has saved there, over the folder where a link at a save's name
// leads, holds the player's own file, which the game never read: it is left as it is. A folder is
// known by its disk too: the game first saves on a disk of its own, whose top folder has the same
// number as that of the disk mounted over it. The test mounts them in a mount namespace of its own,
// which only root may make.
TEST(FileStorageTest, AFileOnADriveMountedOverTheFolderOfASaveIsLeftAsItIs) {
  namespace fs = std::filesystem;
  ScratchDirectory scratch;
  const fs::path drive = scratch.Path() / "drive";
  fs::create_directories(drive);
  fs::create_directories(scratch.Path() / "data");
  fs::create_symlink(drive / "record.txt", scratch.Path() / "data/player.txt");
  const pid_t child = fork();
  if (child == 0) {
    // Only this child sees the drives.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("first", drive.c_str(), "tmpfs", 0, nullptr) != 0) {
      _exit(2);
    }
    FileStorage storage(scratch.Path() / "data");
    SaveState state;
    ReadAtStart(storage, "player.txt", state);
    WriteSave(storage, "player.txt", "saved before the drive came", state);
    if (mount("second", drive.c_str(), "tmpfs", 0, nullptr) != 0) _exit(2);
    std::ofstream(drive / "record.txt") << "the player's";
    WriteSave(storage, "player.txt", "saved once the drive came", state);
    WriteSave(storage, "player.txt", "saved again", state);
    const bool isLeft = storage.Read("player.txt") == "the player's" && state.IsLeft;
    umount(drive.c_str());
    _exit(isLeft && storage.Read("player.txt") == "saved before the drive came" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "no disk can be mounted here, as only root may";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the player's file on the drive was written over";
}

// The game's folders are those that its stores found at start and those that they make. A folder
// that goes while the game runs is made again, with the data folder above it, and then holds every
// file's save; one that comes, or stands where the game's stood, holds none, not even a folder that
// the game would make in it, and that is said once.
TEST(FileStorageTest, OnlyFoldersThatTheGameFoundAtStartOrMadeHoldItsSaves) {
  namespace fs = std::filesystem;
  const std::string elsewhere =
      " is not saved: its folder is not the one where the game read or "
      "saved it";
  enum class Change { DataFolderDeleted, DocumentsCame, DataFolderReplaced, HomeReplaced };
  for (const Change change : {Change::DataFolderDeleted, Change::DocumentsCame,
                              Change::DataFolderReplaced, Change::HomeReplaced}) {
    SCOPED_TRACE(static_cast<int>(change));
    ScratchDirectory scratch;
    const fs::path home = scratch.Path() / "home";  // which holds the data folder
    const fs::path data = home / "data";
    fs::create_directories(data);
    if (change != Change::DocumentsCame) scratch.Write("home/data/documents/settings.txt", "read");
    scratch.Write("home/data/player.txt", "read");
    FileStorage player(data);
    FileStorage documents(data / "documents", player);
    SaveState settings;
    SaveState record;
    ReadAtStart(documents, "settings.txt", settings);
    ReadAtStart(player, "player.txt", record);

    switch (change) {
      // Moved away, as to the bin, so that no folder made anew takes its number on the disk.
      case Change::DataFolderDeleted: fs::rename(data, scratch.Path() / "bin"); break;
      case Change::DocumentsCame: fs::create_directories(data / "documents"); break;
      case Change::DataFolderReplaced:
        fs::rename(data, scratch.Path() / "away");
        fs::create_directories(data);
        break;
      // As the bare mount point that a drive holding the data folder leaves when it is taken away.
      case Change::HomeReplaced:
        fs::rename(home, scratch.Path() / "away");
        fs::create_directories(home);
        break;
    }
    LoggedLines logged;
    const bool isMadeAgain = change == Change::DataFolderDeleted;
    const bool isDataFolderKept =
        change == Change::DataFolderDeleted || change == Change::DocumentsCame;
    EXPECT_EQ(WriteSave(documents, "settings.txt", "saved", settings), isMadeAgain);
    EXPECT_EQ(WriteSave(player, "player.txt", "saved", record), isDataFolderKept);
    EXPECT_EQ(player.Read("player.txt"), isDataFolderKept ? "saved" : std::optional<std::string>());
    if (isMadeAgain) {
      EXPECT_EQ(documents.Read("settings.txt"), "saved");
      EXPECT_THAT(logged.Lines, testing::IsEmpty());
      continue;
    }
    EXPECT_EQ(documents.Read("settings.txt"), std::nullopt);
    EXPECT_EQ(fs::exists(data / "documents"), change == Change::DocumentsCame) << "made";
    EXPECT_EQ(fs::exists(data), change != Change::HomeReplaced) << "made";
    if (isDataFolderKept) {
      EXPECT_THAT(logged.Lines, ElementsAre(HasSubstr("settings.txt" + elsewhere)));
    } else {
      EXPECT_THAT(logged.Lines, ElementsAre(HasSubstr("settings.txt" + elsewhere),
                                            HasSubstr("player.txt" + elsewhere)));
    }
  }
}

// Where the file is kept is found at the end of its links: its disk, its folder there and its
// name. A link that comes to lead to another folder leads into one that is not the game's, and a
// link at the file's name that comes to lead to another file leads to one that the game never read:
// each is left as it is, and said to be once.
TEST(FileStorageTest, WhereALinkHasComeToLeadIsLeftAsItIs) {
  namespace fs = std::filesystem;
  const std::string elsewhere =
      "settings.txt is not saved: its folder is not the one where the "
      "game read or saved it";
  const std::string unread = "settings.txt was not read at start";
  const struct {
    std::string Link, First, Second, Said;  // the link, and where it leads at start and then
  } cases[]{{"data/documents", "first", "second", elsewhere},
            {"data/documents/settings.txt", "first/settings.txt", "second/settings.txt", elsewhere},
            {"data/documents/settings.txt", "first/settings.txt", "first/other.txt", unread}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Link + " to " + test.Second);
    ScratchDirectory scratch;
    fs::create_directories(scratch.Path() / "data/documents");
    for (const char* folder : {"first", "second"}) fs::create_directories(scratch.Path() / folder);
    const bool isFolderLinked = test.Link == "data/documents";
    const fs::path first = scratch.Path() / test.First;
    const fs::path second = scratch.Path() / test.Second;
    const std::string inside = isFolderLinked ? "/settings.txt" : "";
    scratch.Write(test.First + inside, "read at start");
    const fs::path players = scratch.Write(test.Second + inside, "the player's");
    const fs::path link = scratch.Path() / test.Link;
    if (isFolderLinked) fs::remove(link);
    fs::create_symlink(first, link);
    FileStorage data(scratch.Path() / "data");
    FileStorage documents(scratch.Path() / "data/documents", data);
    SaveState state;
    EXPECT_EQ(ReadAtStart(documents, "settings.txt", state), "read at start");
    EXPECT_TRUE(WriteSave(documents, "settings.txt", "saved", state));
    EXPECT_EQ(documents.Read("settings.txt"), "saved");

    fs::remove(link);
    fs::create_symlink(second, link);
    LoggedLines logged;
    EXPECT_FALSE(WriteSave(documents, "settings.txt", "saved again", state));
    EXPECT_FALSE(WriteSave(documents, "settings.txt", "saved once more", state));
    EXPECT_EQ(ReadContentFile(players), "the player's");
    EXPECT_THAT(logged.Lines, ElementsAre(HasSubstr(test.Said)));
  }
}

// A file that the game made, or read at start, is its own, whoever has put another in its place
// since: a backup tool that copies it back, an editor that saves by renaming over it, a sync. The
// next save replaces it. What the game moved aside, a link to a device here, takes nothing of what
// the game knows of the file that it then saved in its place.
TEST(FileStorageTest, AFileThatTheGameMadeOrReadIsItsOwnWhoeverPutAnotherInItsPlace) {
  namespace fs = std::filesystem;
  ScratchDirectory scratch;
  FileStorage storage(scratch.Path());
  fs::create_symlink("/dev/zero", scratch.Path() / "deaths.txt");
  scratch.Write("times.txt", "read at start");
  SaveState deaths;
  SaveState settings;
  SaveState times;
  LoggedLines logged;
  EXPECT_EQ(ReadAtStart(storage, "deaths.txt", deaths), std::nullopt);
  EXPECT_EQ(ReadAtStart(storage, "settings.txt", settings), std::nullopt);
  EXPECT_EQ(ReadAtStart(storage, "times.txt", times), "read at start");
  for (const std::string count : {"1", "2", "3"}) WriteSave(storage, "deaths.txt", count, deaths);
  EXPECT_EQ(storage.Read("deaths.txt"), "3");
  EXPECT_EQ(fs::read_symlink(scratch.Path() / "deaths.txt.bad"), "/dev/zero");

  EXPECT_TRUE(WriteSave(storage, "settings.txt", "made", settings));
  for (const auto& [name, state] : {std::pair<std::string, SaveState*>{"settings.txt", &settings},
                                    {"times.txt", &times},
                                    {"deaths.txt", &deaths}}) {
    const fs::path putBack = scratch.Write(name + ".restored", "put back");
    fs::rename(putBack, scratch.Path() / name);
    EXPECT_TRUE(WriteSave(storage, name, "saved", *state)) << name;
    EXPECT_EQ(storage.Read(name), "saved") << name;
  }
  EXPECT_THAT(
      logged.Lines,
      ElementsAre(HasSubstr("deaths.txt leads to /dev/zero, which is not a file; it is moved"),
                  HasSubstr("deaths.txt leads to /dev/zero, which is not a file; moved it")));
}

// Kept elsewhere is what a link leads to, at the name or at a folder on the way, as far as the
// game's own folder.
TEST(FileStorageTest, WhatALinkLeadsToIsKeptElsewhere) {
  namespace fs = std::filesystem;
  ScratchDirectory scratch;
  const fs::path data = scratch.Path() / "data";
  fs::create_directories(data / "documents");
  fs::create_directories(scratch.Path() / "kept");
  const FileStorage games(data);
  const FileStorage documents(data / "documents", games);
  EXPECT_FALSE(documents.IsKeptElsewhere("settings.txt"));
  fs::create_symlink(scratch.Path() / "kept/settings.txt", data / "documents/settings.txt");
  EXPECT_TRUE(documents.IsKeptElsewhere("settings.txt"));
  EXPECT_FALSE(documents.IsKeptElsewhere("times.txt"));
  fs::remove_all(data / "documents");
  fs::create_symlink(scratch.Path() / "kept", data / "documents");
  EXPECT_TRUE(documents.IsKeptElsewhere("times.txt"));
  fs::remove(data / "documents");
  fs::rename(data, scratch.Path() / "real-data");
  fs::create_symlink(scratch.Path() / "real-data", data);
  EXPECT_TRUE(documents.IsKeptElsewhere("times.txt")) << "the data folder linked";
  EXPECT_FALSE(FileStorage(scratch.Path() / "kept").IsKeptElsewhere("x"))
      << "only within the game's";
}

TEST(FileStorageTest, WritesThroughALinkAtTheFilesOwnName) {
  ScratchDirectory scratch;
  const std::filesystem::path game = scratch.Path() / "game";
  const std::filesystem::path kept = scratch.Path() / "kept";
  std::filesystem::create_directories(game);
  std::filesystem::create_directories(kept);
  FileStorage storage(game);
  const std::filesystem::path record = scratch.Write("kept/record", "old");
  std::filesystem::create_symlink(record, game / "chained");
  std::filesystem::create_symlink("chained", game / "record");
  std::filesystem::create_symlink("../kept/new", game / "dangling");
  const std::filesystem::path other = scratch.Write("kept/other", "not the game's");
  std::filesystem::create_symlink(other, game / "copy");

  storage.Write("record", "new");
  storage.Write("dangling", "created");
  storage.WriteCopy("copy", "a copy", storage.Look("record"));
  EXPECT_EQ(storage.Read("record"), "new");
  EXPECT_EQ(ReadContentFile(record), "new");
  EXPECT_EQ(std::filesystem::read_symlink(game / "record"), "chained");
  EXPECT_EQ(std::filesystem::read_symlink(game / "chained"), record);
  EXPECT_EQ(ReadContentFile(kept / "new"), "created");
  EXPECT_TRUE(std::filesystem::is_symlink(game / "dangling"));
  EXPECT_FALSE(std::filesystem::is_symlink(game / "copy"));
  EXPECT_EQ(storage.Read("copy"), "a copy");
  EXPECT_EQ(ReadContentFile(other), "not the game's");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kept), {}), 3) << "no drafts left";

  std::filesystem::create_symlink("loop", game / "loop");
  EXPECT_THROW(storage.Write("loop", "x"), StorageError);
}

// A file's mode and owner, as "0640 65534:0".
std::string LooksOf(const std::filesystem::path& file) {
  struct stat entry = {};
  if (stat(file.c_str(), &entry) != 0) return "nothing";
  std::ostringstream looks;
  looks << std::oct << std::setfill('0') << std::setw(4) << (entry.st_mode & 07777) << std::dec
        << " " << entry.st_uid << ":" << entry.st_gid;
  return looks.str();
}

// A save keeps the mode of the file that it replaces, in place and behind a link, and so does the
// damaged version kept aside before it, but for the set-id bits, which a save does not hand on;
// where the test is root, who may give a file away, the owner and group are kept too. A file made
// new gets the usual mode.
TEST(FileStorageTest, ASaveAndTheCopyKeptAsideKeepTheModeAndOwnerOfTheFile) {
  constexpr uid_t Nobody = 65534;
  const bool isRoot = geteuid() == 0;
  // The usual mode of a new file depends on the umask, which goes back however the test ends.
  const struct UsualUmask {
    mode_t before = umask(022);
    ~UsualUmask() { umask(before); }
  } usualUmask;
  ScratchDirectory scratch;
  const std::filesystem::path game = scratch.Path() / "game";
  std::filesystem::create_directories(game);
  std::filesystem::create_directories(scratch.Path() / "kept");
  FileStorage storage(game);
  for (const mode_t mode : {0600, 0660, 0640, 0444, 06640}) {
    for (const bool isLinked : {false, true}) {
      const std::string name =
          (std::ostringstream() << std::oct << mode).str() + (isLinked ? "-linked" : "");
      SCOPED_TRACE(name);
      const std::filesystem::path file =
          scratch.Write((isLinked ? "kept/" : "game/") + name, "damaged");
      if (isLinked) std::filesystem::create_symlink(file, game / name);
      // Given away first, since a change of owner clears the set-id bits.
      if (isRoot) {
        ASSERT_EQ(chown(file.c_str(), Nobody, Nobody), 0);
      }
      ASSERT_EQ(chmod(file.c_str(), mode & 0777), 0);
      const std::string looks = LooksOf(file);
      ASSERT_EQ(chmod(file.c_str(), mode), 0);

      SaveState damage{.Pending = {.IsPending = true, .Bytes = "damaged"}};
      WriteSave(storage, name, "saved", damage);
      EXPECT_EQ(storage.Read(name), "saved");
      EXPECT_EQ(LooksOf(file), looks);
      EXPECT_EQ(storage.Read(name + ".bad"), "damaged");
      EXPECT_EQ(LooksOf(game / (name + ".bad")), looks) << "the copy kept aside";
      EXPECT_EQ(std::filesystem::is_symlink(game / name), isLinked);
    }
  }
  storage.Write("new", "");
  EXPECT_THAT(LooksOf(game / "new"), testing::StartsWith("0644 "));
}

// A player may give a file only to a group of his own. Where the file's group is one of the
// player's, the save keeps it and what its members may do, in a folder that the group shares.
// Where it is another, the save is made all the same, and the player's own group may do no more
// with it than anyone.
TEST(FileStorageTest, AGroupOfThePlayersIsKeptAndAnotherCostsNeitherTheSaveNorItsPrivacy) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "only root can put a player in a group of its choosing, and give a player's "
                    "file a group that is not the player's";
  }
  constexpr uid_t Nobody = 65534;
  constexpr gid_t Shared = 60;
  struct Owner {
    uid_t User;
    gid_t Group;
  };
  const struct {
    std::string What;
    std::vector<gid_t> PlayersGroups;  // besides his own
    Owner Folder;                      // whose mode is 0770
    Owner File;
    mode_t Mode;  // the file's
    std::string Saved;
  } cases[]{{"a group that is not the player's",
             {},
             {Nobody, Nobody},
             {Nobody, 0},
             0640,
             "0600 65534:65534"},
            {"a group of the player's", {Shared}, {0, Shared}, {0, Shared}, 0660, "0660 65534:60"}};
  for (const auto& given : cases) {
    SCOPED_TRACE(given.What);
    ScratchDirectory scratch;
    ASSERT_EQ(chown(scratch.Path().c_str(), given.Folder.User, given.Folder.Group), 0);
    ASSERT_EQ(chmod(scratch.Path().c_str(), 0770), 0);
    const std::filesystem::path file = scratch.Write("save", "old");
    ASSERT_EQ(chown(file.c_str(), given.File.User, given.File.Group), 0);
    ASSERT_EQ(chmod(file.c_str(), given.Mode), 0);
    EXPECT_EXIT(
        {
          if (setgroups(given.PlayersGroups.size(), given.PlayersGroups.data()) != 0 ||
              setgid(Nobody) != 0 || setuid(Nobody) != 0) {
            std::exit(2);
          }
          FileStorage(scratch.Path()).Write("save", "new");
          std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadContentFile(file), "new");
    EXPECT_EQ(LooksOf(file), given.Saved);
  }
}

// Every name that a write gives its draft is new, and one that the sweep takes for a draft of that
// file. A random part written too short shows only where its first digit would be 0, in one name
// of sixteen, so there are names enough to show one.
TEST(FileStorageTest, EachDraftsNameIsNewAndTakenForADraftOfItsFile) {
  std::set<std::string> names;
  for (int draw = 0; draw < 2000; ++draw) {
    const std::string name = std::filesystem::path(NewDraftName("folder/player.txt")).filename();
    ASSERT_EQ(FileOfDraft(name, DraftNames::Written), "player.txt") << name;
    ASSERT_TRUE(names.insert(name).second) << name;
  }
}

// A store that saves `a` and `b.dat` in its own folder, and `c` in `folder`.
std::vector<SavesOnDisk> SavesIn(const std::filesystem::path& store) {
  const SavedFiles top{"", [](std::string_view name) { return name == "a" || name == "b.dat"; }};
  const SavedFiles below{"folder", [](std::string_view name) { return name == "c"; }};
  return {{store, {top, below}}};
}

TEST(FileStorageTest, RemovesTheDraftsThatNoWriterHoldsAndNothingElse) {
  ScratchDirectory scratch;
  const std::filesystem::path game = scratch.Path() / "game";
  FileStorage storage(game);
  storage.Write("a", "saved");
  const std::string ended = std::to_string(EndedProcess());
  const std::string token = ".0123456789abcdef";
  // Process numbers say nothing: in a sandbox the game may be 1 or this test's number.
  const std::vector<std::string> drafts = {"a.new" + ended,
                                           "a.new1",
                                           "a.new" + std::to_string(getpid()),
                                           "a.new" + ended + token,
                                           "a.new1" + token,
                                           "b.dat.new7",
                                           "a.bad.new2",
                                           "b.dat.bad2.new3" + token,
                                           "a.bad10.new4",
                                           "folder/c.new1",
                                           "folder/c.bad.new2" + token};
  const std::vector<std::string> others = {"a.new",
                                           "a.newer",
                                           "a.new0",
                                           "a.new0" + ended,
                                           "a.new" + ended + "x",
                                           "a.new-" + ended,
                                           "a.new" + ended + ".0123456789abcde",
                                           "a.new" + ended + ".0123456789ABCDEF",
                                           "a.new" + ended + token + "0",
                                           ".new3",
                                           "a.bad",
                                           "a.bad1.new1",
                                           "a.bad11.new1",
                                           "a.bad02.new1",
                                           "a.badly.new1",
                                           "c.new1",
                                           "d.new1",
                                           "folder/a.new1",
                                           "folder/deeper/c.new2",
                                           "b.dat.new9",
                                           "b.dat.new9" + token};
  storage.CreateDirectory("folder/deeper");
  for (const std::string& file : drafts) storage.Write(file, "draft");
  for (const std::string& file : others) storage.Write(file, "other");
  const LockedFile beingWritten(game / "b.dat.new9");
  const LockedFile alsoBeingWritten(game / ("b.dat.new9" + token));
  const std::string folderLikeADraft = "a.new" + std::to_string(EndedProcess(1));
  storage.CreateDirectory(folderLikeADraft);

  // A file kept outside is saved through its link, beside it, through drafts named after it: only
  // those go there, and only as the game now names them. A link at a copy's name, or one to what is
  // not a file, is no save's.
  const std::filesystem::path kept = scratch.Path() / "kept";
  std::filesystem::create_directories(kept / "folder");
  std::filesystem::create_symlink(kept / "record", game / "folder/c");
  std::filesystem::create_symlink(kept / "folder", game / "b.dat");
  std::filesystem::create_symlink(kept / "aside", game / "a.bad2");
  const std::vector<std::string> keptDrafts = {"record.new" + ended + token};
  const std::vector<std::string> keptOthers = {
      "record",     "record.new1",        "c.new1",      "c.new1" + token,
      "other.new1", "other.new1" + token, "folder.new1", "folder.new1" + token,
      "aside.new1", "aside.new1" + token};
  for (const std::string& file : keptDrafts) scratch.Write("kept/" + file, "draft");
  for (const std::string& file : keptOthers) scratch.Write("kept/" + file, "other");

  RemoveAbandonedDrafts(SavesIn(game));
  RemoveAbandonedDrafts(SavesIn(scratch.Path() / "none"));
  EXPECT_EQ(storage.Read("a"), "saved");
  for (const std::string& file : drafts) EXPECT_FALSE(storage.Exists(file)) << file;
  for (const std::string& file : keptDrafts) EXPECT_FALSE(exists(kept / file)) << file;
  for (const std::string& file : others) EXPECT_EQ(storage.Read(file), "other") << file;
  for (const std::string& file : keptOthers) EXPECT_TRUE(exists(kept / file)) << file;
  EXPECT_TRUE(storage.DirectoryExists(folderLikeADraft));
}

// The game's own stores, as the platform sweeps them.
std::vector<SavesOnDisk> GameSavesIn(const std::filesystem::path& data) {
  return {{data, {LocalPlayer::Saves}},
          {data / "documents", {tarn::GameData::Saves}},
          {data / "private", {tarn::ScreenStateStore::Saves}}};
}

// Files of the player's that an earlier sweep took, each in its setup; the game's own drafts there
// go all the same.
TEST(FileStorageTest, TheSweepTakesNothingThatTheGameDoesNotSave) {
  const std::string ended = ".new" + std::to_string(EndedProcess());
  const std::string token = ".0123456789abcdef";
  const std::string written = ended + token;  // as the game now names a draft
  struct Link {
    std::string At, LeadsTo;
    bool IsRelative = false;  // else it leads to the path within the scratch folder, in full
  };
  struct Setup {
    std::string What;
    std::vector<Link> Links;
    std::vector<std::string> Drafts;   // a crash's, which go
    std::vector<std::string> Players;  // which stay
  };
  const std::vector<Setup> setups = {
      {"documents/ linked to a folder of the player's",
       {{"tarn/documents", "papers"}},
       {"papers/settings.txt" + ended},
       {"papers/thesis.new2", "papers/photo.new2024", "papers/x.new1",
        "papers/Letters/bank.txt.new1"}},
      {"the data folder a link",
       {{"tarn", "elsewhere"}},
       {"elsewhere/player.txt.new1", "elsewhere/documents/times.txt" + ended,
        "elsewhere/private/screens/index.dat.new1"},
       {"elsewhere/thesis.new2", "elsewhere/photo.new2024", "elsewhere/documents/x.new1",
        "elsewhere/Letters/bank.txt.new1", "elsewhere/private/screens/old/x.new1"}},
      {"a music folder linked into the data folder",
       {{"tarn/music", "music"}},
       {},
       {"music/song.new3", "music/album/track.new4"}},
      {"a link that leads above the data folder", {{"tarn/documents/up", "."}}, {}, {"diary.new7"}},
      {"a folder kept aside as a copy", {}, {}, {"tarn/player.txt.bad/plan.new1"}},
      {"a link at a copy's name",
       {{"tarn/player.txt.bad3", "outside/notes.txt"}},
       {"tarn/player.txt.bad3.new1"},
       {"outside/notes.txt", "outside/notes.txt.new4", "outside/notes.txt" + written}},
      // However a disk orders a folder's entries, one of these is likely to come before the store.
      {"links to the private store from folders beside it",
       {{"tarn/documents/p", "tarn/private"},
        {"tarn/music/p", "tarn/private"},
        {"tarn/old/p", "tarn/private"}},
       {"tarn/private/screens/screen0.dat" + ended, "tarn/private/screens/index.dat.new1"},
       {}},
      {"saves linked to files of the player's named like their drafts",
       {{"tarn/player.txt", "tarn/player.txt.new1"},
        {"tarn/documents/settings.txt", "tarn/documents/settings.txt.new9"},
        {"tarn/player.txt.bad3", "tarn/player.txt.bad.new2"},
        {"tarn/documents/times.txt", "kept/times.txt"},
        {"kept/alias", "kept/times.txt.new4"},
        {"kept/other-alias", "kept/times.txt" + written}},
       {"tarn/documents/deaths.txt.new1", "kept/times.txt.new5" + token},
       {"tarn/player.txt.new1", "tarn/documents/settings.txt.new9", "tarn/player.txt.bad.new2",
        "kept/times.txt", "kept/times.txt.new4", "kept/times.txt" + written,
        "kept/times.txt.new5"}},
      // A link is followed from its own folder, wherever the game was started.
      {"relative links to files of the player's named like drafts",
       {{"tarn/player.txt", "player.txt.new1", true},
        {"tarn/documents/old-settings.txt", "settings.txt.new9", true}},
       {"tarn/player.txt.new2"},
       {"tarn/player.txt.new1", "tarn/documents/settings.txt.new9"}},
      {"saves linked in loops, which lead to no file",
       {{"tarn/player.txt", "player.txt", true},
        {"tarn/documents/loop", "loop", true},
        {"tarn/documents/settings.txt", "loop/settings.txt", true}},
       {"tarn/player.txt.new1", "tarn/documents/settings.txt.new2"},
       {}},
      // Where a save through the link writes its drafts, among the player's own files, older
      // versions wrote none: only a draft named as the game now names them is the game's there.
      {"a record linked into a folder of the player's",
       {{"tarn/player.txt", "Records/record.txt"}},
       {"Records/record.txt" + written},
       {"Records/record.txt", "Records/record.txt.new1", "Records/record.txt" + ended,
        "Records/record.txt.bad" + written, "Records/player.txt" + written,
        "Records/diary.txt" + written}},
      // A folder is never saved, so nothing beside it is looked into, nor anything that a link
      // there leads to spared.
      {"a document linked to a folder",
       {{"tarn/documents/settings.txt", "home/Music"}, {"home/to-draft", "tarn/player.txt.new1"}},
       {"tarn/player.txt.new1"},
       {"home/Music" + written}},
      // Nor is anything looked into beside what a link at a name that is not saved leads to.
      {"a link that is not at a saved name, and a link beside what it leads to",
       {{"tarn/documents/notes.txt", "outside/notes.txt"},
        {"outside/to-draft", "tarn/documents/times.txt.new2"}},
       {"tarn/documents/times.txt.new2"},
       {"outside/notes.txt", "outside/notes.txt" + written}},
      {"look-alikes of the game's drafts",
       {},
       {"tarn/private/screens/screen12.dat.new1", "tarn/documents/deaths.txt.bad10.new1"},
       {"tarn/documents/notes.txt.new5", "tarn/documents/player.txt.new1",
        "tarn/private/screens/screen012.dat.new1", "tarn/private/screens/screen-1.dat.new1",
        "tarn/private/screens/x.dat.new1", "tarn/private/settings.txt.new1",
        "tarn/documents/deaths.txt.bad11.new1", "tarn/documents/deaths.txt.bad1.new1",
        "tarn/backup-player.txt.new1", "tarn/documents/old-settings.txt.new1"}}};
  for (const Setup& setup : setups) {
    SCOPED_TRACE(setup.What);
    ScratchDirectory scratch;
    const auto Plant = [&](const std::string& file, const std::string& text) {
      std::filesystem::create_directories((scratch.Path() / file).parent_path());
      scratch.Write(file, text);
    };
    for (const std::string& file : setup.Drafts) Plant(file, "half a sa");
    for (const std::string& file : setup.Players) Plant(file, "the player's");
    // A link in full leads to a file planted above, or else to a folder.
    for (const Link& link : setup.Links) {
      std::filesystem::create_directories((scratch.Path() / link.At).parent_path());
      if (link.IsRelative) {
        std::filesystem::create_symlink(link.LeadsTo, scratch.Path() / link.At);
        continue;
      }
      if (!exists(scratch.Path() / link.LeadsTo)) {
        std::filesystem::create_directories(scratch.Path() / link.LeadsTo);
      }
      std::filesystem::create_symlink(scratch.Path() / link.LeadsTo, scratch.Path() / link.At);
    }

    LoggedLines logged;
    RemoveAbandonedDrafts(GameSavesIn(scratch.Path() / "tarn"));
    EXPECT_THAT(logged.Lines, testing::IsEmpty());
    for (const std::string& file : setup.Drafts)
      EXPECT_FALSE(exists(scratch.Path() / file)) << file;
    for (const std::string& file : setup.Players) {
      std::ostringstream text;
      text << std::ifstream(scratch.Path() / file).rdbuf();
      EXPECT_EQ(text.str(), "the player's") << file;
    }
  }
}

// Only a file is a draft: a pipe, a folder or a link named like one is the player's, and is neither
// removed nor named, in the game's own folders as beside a linked file.
TEST(FileStorageTest, TheSweepPassesOverWhatIsNotAFileThoughItIsNamedLikeADraft) {
  namespace fs = std::filesystem;
  using Type = fs::file_type;
  const std::string token = ".0123456789abcdef";
  const std::pair<std::string, Type> planted[] = {
      {"tarn/documents/settings.txt.new6", Type::fifo},
      {"tarn/player.txt.new3", Type::directory},
      {"tarn/private/screens/index.dat.new2", Type::symlink},  // leading nowhere
      {"kept/times.txt.new" + std::to_string(EndedProcess()) + token, Type::fifo},
      {"kept/times.txt.new7" + token, Type::directory}};
  ScratchDirectory scratch;
  for (const char* folder : {"tarn/documents", "tarn/private/screens", "kept"}) {
    fs::create_directories(scratch.Path() / folder);
  }
  scratch.Write("kept/times.txt", "the player's");
  fs::create_symlink(scratch.Path() / "kept/times.txt",
                     scratch.Path() / "tarn/documents/times.txt");
  for (const auto& [name, type] : planted) {
    const fs::path at = scratch.Path() / name;
    if (type == Type::fifo) {
      ASSERT_EQ(mkfifo(at.c_str(), 0666), 0);
    } else if (type == Type::directory) {
      fs::create_directory(at);
    } else {
      fs::create_symlink("nowhere", at);
    }
  }

  LoggedLines logged;
  RemoveAbandonedDrafts(GameSavesIn(scratch.Path() / "tarn"));
  EXPECT_THAT(logged.Lines, testing::IsEmpty());
  for (const auto& [name, type] : planted) {
    EXPECT_TRUE(fs::symlink_status(scratch.Path() / name).type() == type)
        << name << " is gone or changed";
  }
}

// A file-size limit stands in for a disk with room for the small rewrite but not for the copy. A
// link to a folder at the last copy's name is no folder that the copy cannot replace, so the save
// waits.
TEST(FileStorageTest, ASaveWaitsWhileItsDamagedVersionCannotBeKeptAside) {
  ScratchDirectory scratch;
  FileStorage storage(scratch.Path());
  const std::string damaged(4096, 'x');
  storage.Write("save", damaged);
  for (int number = 1; number < MostCopiesAside; ++number) {
    storage.Write(CopyAsideName("save", number), "older");
  }
  std::filesystem::create_directory(scratch.Path() / "folder");
  std::filesystem::create_directory_symlink("folder", scratch.Path() / "save.bad10");
  SaveState damage{.Pending = {.IsPending = true, .Bytes = damaged}};

  rlimit unlimited = {};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  const auto noSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = unlimited;
  small.rlim_cur = 1024;
  setrlimit(RLIMIT_FSIZE, &small);
  EXPECT_FALSE(WriteSave(storage, "save", "new", damage));
  setrlimit(RLIMIT_FSIZE, &unlimited);
  std::signal(SIGXFSZ, noSignal);
  EXPECT_EQ(storage.Read("save"), damaged);
  EXPECT_TRUE(damage.Pending.IsPending);

  WriteSave(storage, "save", "new", damage);
  EXPECT_EQ(storage.Read("save"), "new");
  EXPECT_EQ(storage.Read("save.bad10"), damaged);
  EXPECT_FALSE(std::filesystem::is_symlink(scratch.Path() / "save.bad10"));
  EXPECT_TRUE(std::filesystem::is_empty(scratch.Path() / "folder"));
}

// A file that cannot be read at start, in a documents/ folder linked into the player's own, is the
// player's: it is neither moved aside there nor written over, and the save says why. Root reads
// every file, so a child saves as a player.
TEST(FileStorageTest, AFileThatCannotBeReadInALinkedFolderStaysAndTheSaveIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can save as a player whom the file's mode binds";
  constexpr uid_t Nobody = 65534;
  namespace fs = std::filesystem;
  ScratchDirectory scratch;
  const fs::path data = scratch.Path() / "data";
  const fs::path kept = scratch.Path() / "kept";
  fs::create_directories(data);
  fs::create_directories(kept);
  const fs::path settings = scratch.Write("kept/settings.txt", "the player's");
  fs::permissions(settings, fs::perms::none);
  fs::create_symlink(kept, data / "documents");
  fs::permissions(scratch.Path(),
                  fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  for (const fs::path& path : {data, kept, data / "documents"}) {
    ASSERT_EQ(lchown(path.c_str(), Nobody, Nobody), 0);
  }

  enum Outcome { Refused, Saved, NotThePlayer, ReadAtTheStart };
  const pid_t child = fork();
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0) {
      _exit(NotThePlayer);
    }
    FileStorage games(data);
    FileStorage documents(data / "documents", games);
    SaveState state;
    LoggedLines logged;
    if (ReadAtStart(documents, "settings.txt", state)) _exit(ReadAtTheStart);
    if (WriteSave(documents, "settings.txt", "defaults", state)) _exit(Saved);
    _exit(logged.Lines.back().starts_with("could not save settings.txt: settings.txt leads to a "
                                          "file that cannot be read, and both are left as they are")
              ? Refused
              : Saved);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), Refused) << "0 refused, 1 saved, 2 still root, 3 read at start";
  EXPECT_EQ(ReadContentFile(settings), "the player's");
  EXPECT_EQ(std::distance(fs::directory_iterator(kept), {}), 1) << "no copy aside, no draft";
}

// In a folder shared as /tmp is, whose sticky bit keeps each player's files their own, no copy can
// replace another player's file at the last copy's name. That is no folder in the way: the save
// stops, and the damaged file stays whole. Root is bound by no sticky bit, so a child that has
// given up root saves.
TEST(FileStorageTest, ACopyRefusedForAnyReasonButAFolderStopsTheSave) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "only root can give the last copy's name to another player and then save as "
                    "a player whom the sticky bit binds";
  }
  constexpr uid_t Nobody = 65534;
  ScratchDirectory scratch;
  const std::filesystem::path shared = scratch.Path() / "shared";
  std::filesystem::create_directory(shared);
  using enum std::filesystem::perms;
  std::filesystem::permissions(scratch.Path(), owner_all | group_exec | others_exec);
  std::filesystem::permissions(shared, all | sticky_bit);
  FileStorage storage(shared);
  const std::string damaged(100, 'x');
  std::vector<std::string> files = {"save"};
  for (int number = 1; number <= MostCopiesAside; ++number) {
    files.push_back(CopyAsideName("save", number));
  }
  for (const std::string& file : files) {
    storage.Write(file, file == "save" ? damaged : "older");
    // All but the last copy are the player's.
    if (file != files.back()) {
      ASSERT_EQ(lchown((shared / file).c_str(), Nobody, Nobody), 0);
    }
  }

  enum Outcome { Stopped, Saved, NotAFolder, StoppedForAnotherReason, NotThePlayer };
  const pid_t child = fork();
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0) {
      _exit(NotThePlayer);
    }
    SaveState damage{.Pending = {.IsPending = true, .Bytes = damaged}};
    LoggedLines logged;
    if (WriteSave(storage, "save", "new", damage)) _exit(Saved);
    const std::string refused = files.back() + ": " + std::strerror(EPERM);
    if (logged.Lines.back().find("is a folder") != std::string::npos) _exit(NotAFolder);
    _exit(logged.Lines.back().ends_with(refused) ? Stopped : StoppedForAnotherReason);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), Stopped)
      << "0 stopped, 1 saved, 2 a folder, 3 stopped for another reason, 4 still root";
  EXPECT_EQ(storage.Read("save"), damaged);
  EXPECT_EQ(storage.Read(files.back()), "older");
  EXPECT_THAT(storage.List(""), UnorderedElementsAreArray(files)) << "and no draft";
}

// Some editors start a file with it; it is part of a file's start only.
const std::string ByteOrderMark = "\xEF\xBB\xBF";

TEST(PlayerRecordTest, TakesOnlyTheLinesItWouldWriteItself) {
  std::string nineScores;
  for (int score = 1; score <= 9; ++score) {
    nineScores += "score \"world-2\" " + std::to_string(score * 100) + "\n";
  }
  const struct {
    std::string Line;
    bool IsGood;
    std::string Before = "";  // good lines ahead of it
  } cases[]{
      {"achievement \"a one\" 100", true},
      {"achievement \"say \\\"hi\\\"\" 12.5", true},
      {"score \"world-2\" 1200", true},
      {"score \"world-2\" 0", true},
      {"score \"world-2\" 12x00", false},
      {"score \"world-2\" 1200 ", false},
      {"score \"world-2\"  1200", false},
      {"score \"world-2\" 1200\r\r", false},
      {ByteOrderMark + "score \"world-2\" 1200", false, "score \"world-2\" 1300\n"},
      {"score \"world-2\" 1200", true, "score \"world-2\" 1200\n"},
      {"score \"world-2\" 1000", true, nineScores},
      {"score \"world-2\" 50", false, nineScores + "score \"world-2\" 1000\n"},
      {"achievement \"a one\" 100", false, "achievement \"a one\" 50\n"},
      {"score \"world-2\" 01200", false},
      {"score \"world-2\" +1200", false},
      {"score \"world-2\" -1200", false},
      {"score \"world-2\" 99999999999999999999", false},
      {"score world-2 1200", false},
      {"score \"world-2\"", false},
      {"achievement \"a one\" 1e2", false},
      {"achievement \"a one\" 100.0", false},
      {"achievement \"a one\" 0", false},
      {"achievement \"a one\" 101", false},
      {"achievement \"a one\" nan", false},
      {"medal \"a one\" 100", false},
      {"", false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Before + test.Line);
    const std::string good = "score \"world-1\" 5\n";
    DamageReport none("player.txt");
    const std::string withoutIt = PlayerRecord::Parse(test.Before + good, none).ToText();
    ASSERT_TRUE(none.IsWhole());
    for (const std::string& text :
         {test.Before + test.Line + "\n" + good, test.Before + good + test.Line + "\n"}) {
      DamageReport damage("player.txt");
      const PlayerRecord record = PlayerRecord::Parse(text, damage);
      EXPECT_EQ(damage.IsWhole(), test.IsGood);
      if (test.IsGood) {
        EXPECT_THAT(record.ToText(), AllOf(HasSubstr(test.Line + "\n"), HasSubstr(good)));
      } else {
        EXPECT_EQ(record.ToText(), withoutIt);
      }
    }
  }
  DamageReport cut("player.txt");
  EXPECT_TRUE(PlayerRecord::Parse("score \"world-1\" 5", cut).Scores.empty())
      << "a last line without its newline may have been cut short";
  EXPECT_FALSE(cut.IsWhole());

  DamageReport crlf("player.txt");
  EXPECT_EQ(PlayerRecord::Parse(
                ByteOrderMark + "achievement \"a one\" 100\r\nscore \"world-1\" 5\r\n", crlf)
                .ToText(),
            "achievement \"a one\" 100\nscore \"world-1\" 5\n")
      << "a byte-order mark starts the file and a CR before the newline ends the line, as in "
         "every save";
  EXPECT_TRUE(crlf.IsWhole());
}

class LocalPlayerTest : public testing::Test {
 protected:
  LocalPlayer Launch() {
    LocalPlayer player(Disk, Dialog, Notices);
    player.SetCatalogue({.Achievements = {{"a one", "First"}, {"two", "Second"}}});
    return player;
  }

  MemoryStorage Disk;
  Panel Dialog;
  Banner Notices;
};

TEST_F(LocalPlayerTest, AnAchievementIsAnnouncedOnceAndKept) {
  LocalPlayer first = Launch();
  first.UpdateAchievement("a one", 100);
  EXPECT_TRUE(Notices.Notices().empty());
  first.ReportAchievement({"a one", 100, true});
  first.ReportAchievement({"a one", 100, true});
  Disk.Files.begin()->second.insert(0, "achievement \"damaged\n\xff\n");

  LocalPlayer second = Launch();
  second.UpdateAchievement("a one", 10);
  second.ReportAchievement({"a one", 100, true});
  ASSERT_EQ(Notices.Notices().size(), 1u);
  EXPECT_EQ(Notices.Notices()[0].Title, "First");

  std::vector<Achievement> loaded;
  second.LoadAchievements([&](const auto& achievements) { loaded = achievements.value(); });
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_TRUE(loaded[0].IsCompleted());
  second.ShowAchievements();
  EXPECT_EQ(Dialog.Current()->Note, "1 of 2 earned");
}

// Two copies of the game read one damaged record. The first keeps it aside and saves; the second
// finds the record rewritten, and keeps no second copy of a good one.
TEST_F(LocalPlayerTest, TwoCopiesThatReadOneDamagedRecordKeepItAsideOnce) {
  const std::string damaged = "score \"hills\" 100\ngarbage\n";
  Disk.Files["player.txt"] = damaged;
  LocalPlayer first = Launch();
  LocalPlayer second = Launch();
  first.ReportScore("hills", 90);
  second.ReportScore("hills", 80);
  EXPECT_EQ(Disk.Files["player.txt.bad"], damaged);
  EXPECT_FALSE(Disk.Files.contains("player.txt.bad2"));
  EXPECT_EQ(Disk.Files["player.txt"], "score \"hills\" 80\nscore \"hills\" 100\n");
}

TEST_F(LocalPlayerTest, ARecordThatStartsWithAByteOrderMarkIsReadAndNotKeptAside) {
  Disk.Files["player.txt"] = ByteOrderMark + "score \"hills\" 100\n";
  Launch().ReportScore("hills", 90);
  EXPECT_EQ(Disk.Files,
            (decltype(Disk.Files){{"player.txt", "score \"hills\" 90\nscore \"hills\" 100\n"}}));
}

TEST_F(LocalPlayerTest, KeepsTheTenBestTimesOfEachBoard) {
  for (const int seconds : {70, 61, 72, 65, 64, 63, 62, 66, 67, 68, 69, 71}) {
    Launch().ReportScore("hills", seconds * 100 + 5);
  }
  Launch().ReportScore("caves", 1);
  Launch().ShowLeaderboard("hills");
  const std::vector<SheetRow>& rows = Dialog.Current()->Rows;
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows.front().Title, "1:01.05");
  EXPECT_EQ(rows.back().Title, "1:10.05");
}

TEST_F(LocalPlayerTest, AFailingDiskNeitherStopsTheGameNorCostsTheRecord) {
  Launch().ReportScore("hills", 100);
  const auto files = Disk.Files;
  LoggedLines logged;
  Disk.FailsToRead = true;
  {
    LocalPlayer player = Launch();
    Disk.FailsToRead = false;  // the record that it could not read is left all the same
    player.ReportScore("hills", 50);
  }
  Disk.FailsToWrite = true;
  Launch().ReportScore("hills", 50);
  EXPECT_EQ(Disk.Files, files);
  EXPECT_THAT(logged.Lines,
              ElementsAre(HasSubstr("could not read player.txt: cannot read player.txt; it is left "
                                    "as it is, and nothing of this run is saved to it"),
                          HasSubstr("could not save player.txt: cannot change")));
}

// With every copy's name taken and a folder at the last, a folder at the record's name cannot be
// moved aside, so the record cannot be saved, which is said once a save.
TEST_F(LocalPlayerTest, WhatCannotBeKeptAsideIsSaidOnceASave) {
  Disk.Files["player.txt/inside"] = "the player's";
  for (int copy = 1; copy < MostCopiesAside; ++copy) {
    Disk.Files[CopyAsideName("player.txt", copy)] = "older";
  }
  Disk.CreateDirectory(CopyAsideName("player.txt", MostCopiesAside));
  LoggedLines logged;
  LocalPlayer player = Launch();
  logged.Lines.clear();
  player.ReportScore("hills", 100);
  player.ReportScore("hills", 90);
  const auto refused = HasSubstr(
      "could not save player.txt: player.txt is a directory, and could not be moved aside as "
      "player.txt.bad10: player.txt.bad10 is a directory");
  EXPECT_THAT(logged.Lines, ElementsAre(refused, refused));
  EXPECT_EQ(Disk.Files["player.txt/inside"], "the player's");
}

TEST(RouteReachabilityTest, FollowsTheRoutingTables) {
  const std::string header = "Iface Destination Gateway Flags RefCnt Use Metric Mask MTU\n";
  const std::string linkLocal = "eth0 0000FEA9 00000000 0001 0 0 0 0000FFFF 0\n";
  ScratchDirectory tables;
  RouteReachability network(tables.Path());
  const auto probe = network.ProbeAddress("0.0.0.0");
  EXPECT_EQ(probe->ReadFlags(), std::nullopt);

  std::vector<ReachabilityFlags> heard;
  probe->Watch([&](ReachabilityFlags flags) { heard.push_back(flags); });
  for (const char* route : {"eth0 00000000 0101A8C0 0003 0 0 0 00000000 0\n",
                            "tun0 00000000 00000000 0001 0 0 0 00000000 0\n",
                            "wwan0 00000000 0101A8C0 0003 0 0 0 00000000 0\n", ""}) {
    tables.Write("route", (header + route).append(linkLocal));
    network.NotifyWatchers();
    EXPECT_EQ(network.ProbeAddress("169.254.0.0")->ReadFlags(), Reachable | IsDirect);
  }
  EXPECT_THAT(heard, ElementsAre(Reachable, Reachable | IsWWAN, 0));

  const std::string rejecting = "0 00 0 00 0 ffffffff 00000001 00000000 00200200 lo\n";
  tables.Write("ipv6_route", rejecting);
  EXPECT_EQ(network.ProbeHost("example.org")->ReadFlags(), 0u);
  tables.Write("ipv6_route",
               rejecting + "0 00 0 00 fe80 00000400 00000001 00000000 00000003 eth0\n");
  EXPECT_EQ(network.ProbeHost("example.org")->ReadFlags(), Reachable);
}

}  // namespace
}  // namespace desktop
