#include "shell/data/game_data.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "kit/core/log.h"
#include "kit/services/damaged_saves.h"
#include "shell/audio/audio_manager.h"
#include "support/game_fixture.h"

namespace tarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Lines(std::string_view line, int count) {
  std::string text;
  while (count-- > 0) text.append(line).append("\n");
  return text;
}

class SavedData : public GameFixture {
 protected:
  decltype(MemoryStorage::Files)& Files = Devices.Documents.Files;
  std::vector<std::string> Logged;

  SavedData()
      : formerSink_(
            SetLogSink([this](LogLevel, std::string_view text) { Logged.emplace_back(text); })) {}
  ~SavedData() override { SetLogSink(formerSink_); }

 private:
  LogSink formerSink_;
};

TEST_F(SavedData, TheFourFilesAreWrittenToTheByteAndReadBack) {
  Launch();
  EXPECT_TRUE(Files.empty());
  AudioManager::SoundEnabled = false;
  GameData::TiltSensitivity = 5;
  GameData::BestTimes[0] = 95500ms;
  GameData::BestTimes[1] = 1h;
  GameData::BestTimes[6] = TimeSpan(1);
  GameData::BestTimes[7] = 50h + TimeSpan(1);
  GameData::DeathCount = 1203;
  GameData::World2Completed = GameData::ThreeStarWorld = GameData::ReservedFlags[7] = true;

  const decltype(MemoryStorage::Files) expected{
      {"settings.txt", "True\nFalse\n5\nTrue\nFalse\n"},
      {"times.txt", "00:01:35.5000000\n01:00:00\n" + Lines("1.00:00:00", 4) +
                        "00:00:00.0000001\n2.02:00:00.0000001\n"},
      {"deaths.txt", "1203\n"},
      {"achievements.txt",
       "False\nTrue\n" + Lines("False", 8) + "True\n" + Lines("False", 7) + "True\n"}};
  for (int launch = 0; launch < 2; ++launch) {
    Files.clear();
    GameData::SaveSettings();
    EXPECT_EQ(Files.size(), 1u);
    GameData::SaveTimes();
    GameData::SaveCounter();
    GameData::SaveFlags();
    EXPECT_EQ(Files, expected);
    Launch();
  }
  EXPECT_THAT(Logged, testing::IsEmpty());

  Files.clear();
  Launch();
  EXPECT_TRUE(AudioManager::SoundEnabled && !GameData::World2Completed && GameData::DeathCount == 0)
      << "nothing may be left over from the game before";
}

TEST_F(SavedData, ABadLineKeepsItsDefaultAndTheFileIsKeptAside) {
  const std::string laterTimes = Lines("00:00:01", 7);
  const std::string unplayed = "1.00:00:00\n" + laterTimes;
  const std::string mark = "\xEF\xBB\xBF";  // a byte-order mark, part of a file's start only
  struct Case {
    std::string File, Text, Rewritten;
    void (*Save)();
    int BadLine;  // 0: none
  };
  std::vector<Case> cases{
      {"settings.txt", " fALSE \r\nfalse\r\n\t1\r\nFALSE\ntrue\n", "False\nFalse\n1\nFalse\nTrue\n",
       GameData::SaveSettings, 0},
      {"settings.txt", "False\nmaybe\n2\nFalse\nTrue\n", "False\nTrue\n2\nFalse\nTrue\n",
       GameData::SaveSettings, 2},
      {"settings.txt", "False\nFalse\n6\nFalse\nTrue\n", "False\nFalse\n3\nFalse\nTrue\n",
       GameData::SaveSettings, 3},
      {"settings.txt", "False\nFalse\n4\nFalse\n", "False\nFalse\n4\nFalse\nFalse\n",
       GameData::SaveSettings, 5},
      {"settings.txt", "False\nFalse\n4\nFalse\nTrue\nTrue\n", "False\nFalse\n4\nFalse\nTrue\n",
       GameData::SaveSettings, 6},
      {"settings.txt", "False\nFalse\n4\nFalse\nTrue\n\n", "False\nFalse\n4\nFalse\nTrue\n",
       GameData::SaveSettings, 6},
      {"settings.txt", "False\n" + mark + "False\n4\nFalse\nTrue\n",
       "False\nTrue\n4\nFalse\nTrue\n", GameData::SaveSettings, 2},
      {"deaths.txt", mark + "12\n", "12\n", GameData::SaveCounter, 0},
      {"deaths.txt", mark + mark + "12\n", "0\n", GameData::SaveCounter, 1},
      {"deaths.txt", "", "0\n", GameData::SaveCounter, 1},
      {"deaths.txt", "12", "0\n", GameData::SaveCounter, 1},
      {"deaths.txt", "-4\n", "0\n", GameData::SaveCounter, 1},
      {"deaths.txt", "12x\n", "0\n", GameData::SaveCounter, 1},
      {"deaths.txt", "99999999999\n", "0\n", GameData::SaveCounter, 1},
      {"times.txt", "-00:00:05\n" + laterTimes, unplayed, GameData::SaveTimes, 1},
      {"times.txt", "00:61:00\n" + laterTimes, unplayed, GameData::SaveTimes, 1},
      {"times.txt", "999999999.00:00:00\n" + laterTimes, unplayed, GameData::SaveTimes, 1},
  };
  // Each world's best time lies between no time at all and not played; the last entry belongs to
  // no world, and is carried through whatever it holds.
  const int entries = static_cast<int>(GameData::BestTimes.size());
  for (int line = 1; line <= entries; ++line) {
    const bool isWorlds = line < entries;
    for (const std::string outOfRange : {"00:00:00\n", "1.00:00:00.0000001\n"}) {
      const std::string before = Lines("00:00:01", line - 1);
      const std::string after = Lines("00:00:01", entries - line);
      const std::string text = before + outOfRange + after;
      cases.push_back({"times.txt", text, isWorlds ? before + "1.00:00:00\n" + after : text,
                       GameData::SaveTimes, isWorlds ? line : 0});
    }
  }
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Text);
    Files = {{test.File, test.Text}};
    Logged.clear();
    Launch();
    test.Save();
    test.Save();

    EXPECT_EQ(Files[test.File], test.Rewritten);
    ASSERT_EQ(Files.contains(test.File + ".bad"), test.BadLine != 0);
    EXPECT_FALSE(Files.contains(test.File + ".bad2")) << "the second save keeps no second copy";
    if (test.BadLine == 0) continue;
    EXPECT_EQ(Files[test.File + ".bad"], test.Text);
    EXPECT_THAT(Logged, ElementsAre(HasSubstr(test.File + ", line " + std::to_string(test.BadLine)),
                                    HasSubstr("kept the damaged " + test.File + " aside as " +
                                              test.File + ".bad")));
  }
}

TEST_F(SavedData, EveryDamagedVersionIsKeptUpToTheTenthWhichHoldsTheLatest) {
  for (int launch = 1; launch <= 12; ++launch) {
    Files["deaths.txt"] = std::to_string(launch) + "x\n";
    Launch();
    GameData::CountDeath();
  }
  decltype(MemoryStorage::Files) expected{{"deaths.txt", "1\n"}, {"deaths.txt.bad", "1x\n"}};
  for (int copy = 2; copy <= 9; ++copy) {
    expected["deaths.txt.bad" + std::to_string(copy)] = std::to_string(copy) + "x\n";
  }
  expected["deaths.txt.bad10"] = "12x\n";
  EXPECT_EQ(Files, expected);
}

// One that still cannot be read when it is saved is moved aside whole, and says so; one that can be
// read by then, as when the player has mended its rights after the warning, is one that the game
// never read, and is left as it is until the next start reads it.
TEST_F(SavedData, AFileThatCannotBeReadIsNotLost) {
  Files = {{"deaths.txt", "77\n"}};
  Devices.Documents.FailsToRead = true;
  Launch();
  GameData::CountDeath();
  GameData::CountDeath();
  EXPECT_EQ(Files,
            (decltype(MemoryStorage::Files){{"deaths.txt", "2\n"}, {"deaths.txt.bad", "77\n"}}))
      << "what was kept aside once is not kept again";
  EXPECT_THAT(Logged, ElementsAre(HasSubstr("could not read deaths.txt: cannot read"),
                                  HasSubstr("could not read deaths.txt: cannot read deaths.txt; "
                                            "moved it aside as deaths.txt.bad")));

  Files = {{"deaths.txt", "77\n"}};
  Logged.clear();
  Launch();
  Devices.Documents.FailsToRead = false;
  GameData::CountDeath();
  GameData::CountDeath();
  EXPECT_EQ(Files, (decltype(MemoryStorage::Files){{"deaths.txt", "77\n"}}));
  EXPECT_THAT(Logged, ElementsAre(HasSubstr("could not read deaths.txt"),
                                  HasSubstr("deaths.txt was not read at start, so it is left as "
                                            "it is: this run's changes to it are not kept, and the "
                                            "next start reads it")));
  Launch();
  EXPECT_EQ(GameData::DeathCount, 77);
}

// Files that come only after the start, as on a drive mounted late or from a sync, were not read,
// so no save writes over them; each is said once, and the next start reads them. A file that the
// game made itself in the run, where it found none at start, it goes on saving.
TEST_F(SavedData, AFileThatCameAfterTheStartIsLeftAsItIsUntilTheNextStart) {
  const decltype(MemoryStorage::Files) arrived{
      {"settings.txt", "False\nFalse\n5\nFalse\nTrue\n"},
      {"times.txt", "00:01:35.5000000\n" + Lines("1.00:00:00", 7)},
      {"deaths.txt", "41\n"},
      {"achievements.txt", "True\n" + Lines("False", 18)}};
  Launch();
  GameData::SaveCounter();  // made where there was none, so the game's own from now on
  Files.insert(arrived.begin(), arrived.end());
  Files["deaths.txt"] = "41\n";
  GameData::CountDeath();
  EXPECT_EQ(Files["deaths.txt"], "1\n");
  for (int round = 0; round < 2; ++round) {
    GameData::SaveSettings();
    GameData::SaveTimes();
    GameData::SaveFlags();
  }
  auto expected = arrived;
  expected["deaths.txt"] = "1\n";
  EXPECT_EQ(Files, expected);
  const auto Left = [](const std::string& file) {
    return HasSubstr(file + " was not read at start, so it is left as it is");
  };
  EXPECT_THAT(Logged,
              ElementsAre(Left("settings.txt"), Left("times.txt"), Left("achievements.txt")));

  Launch();
  EXPECT_EQ(GameData::TiltSensitivity, 5);
  EXPECT_EQ(GameData::BestTimes[0], 95500ms);
  EXPECT_TRUE(GameData::World1Completed);
  GameData::SaveSettings();
  EXPECT_EQ(Files["settings.txt"], "False\nFalse\n5\nFalse\nTrue\n") << "read, and so saved";
}

// A file that comes where the start found none and cannot be read is one that the game did not
// read, and is left as it is, not moved aside.
TEST_F(SavedData, AFileThatCameAfterTheStartAndCannotBeReadIsLeftAsItIs) {
  Launch();
  Files["deaths.txt"] = "41\n";
  Devices.Documents.FailsToRead = true;
  GameData::CountDeath();
  GameData::CountDeath();
  Devices.Documents.FailsToRead = false;
  EXPECT_EQ(Files, (decltype(MemoryStorage::Files){{"deaths.txt", "41\n"}}));
  EXPECT_THAT(Logged, ElementsAre(HasSubstr("deaths.txt was not read at start, so it is left")));
}

// Damage read at start stays pending through a save that fails while nothing stands at the name, as
// while its folder is away: once the file is back, it is kept aside before it is written over.
TEST_F(SavedData, DamageStaysPendingThroughASaveThatFails) {
  Files = {{"deaths.txt", "5x\n"}};
  Launch();
  Files.clear();
  Devices.Documents.FailsToWrite = true;
  GameData::CountDeath();
  Devices.Documents.FailsToWrite = false;
  Files = {{"deaths.txt", "5x\n"}};
  GameData::CountDeath();
  EXPECT_EQ(Files,
            (decltype(MemoryStorage::Files){{"deaths.txt", "2\n"}, {"deaths.txt.bad", "5x\n"}}));
}

// What must be moved aside whole, a folder or a file that cannot be read, is never written over or
// lost where it cannot be moved: with every copy's name taken and a folder at the last, the save is
// refused, as often as it is tried, and the file stays.
TEST_F(SavedData, WhatCannotBeMovedAsideIsNeitherLostNorWrittenOver) {
  const std::string last = CopyAsideName("deaths.txt", MostCopiesAside);
  for (const bool isFolder : {true, false}) {
    SCOPED_TRACE(isFolder ? "a folder" : "a file that cannot be read");
    Files = {{isFolder ? "deaths.txt/inside" : "deaths.txt", "77\n"},
             {last + "/inside", "older\n"}};
    for (int copy = 1; copy < MostCopiesAside; ++copy) {
      Files[CopyAsideName("deaths.txt", copy)] = "older\n";
    }
    const auto before = Files;
    Devices.Documents.FailsToRead = !isFolder;
    Launch();
    Logged.clear();
    GameData::CountDeath();
    GameData::CountDeath();
    Devices.Documents.FailsToRead = false;
    EXPECT_EQ(Files, before);
    const auto refused = AllOf(
        HasSubstr("could not save deaths.txt: "),
        HasSubstr(", and could not be moved aside as " + last + ": " + last + " is a directory"));
    EXPECT_THAT(Logged, ElementsAre(refused, refused));
  }
}

// A drive mounted over the folder where the game read a file, or where it made one, is no folder of
// the game's: nothing is saved there, whether a file stands there or not, and that is said once.
TEST_F(SavedData, NothingIsSavedOnADriveMountedOverTheFolder) {
  for (const bool isRead : {true, false}) {
    for (const std::optional<std::string>& onTheDrive :
         {std::optional<std::string>("41\n"), std::optional<std::string>()}) {
      SCOPED_TRACE(std::string(isRead ? "read at start" : "made in the run") +
                   (onTheDrive ? ", a file on the drive" : ", an empty drive"));
      Files.clear();
      if (isRead) Files["deaths.txt"] = "12\n";
      Devices.Documents.Disk = 1;
      Launch();
      GameData::CountDeath();
      EXPECT_EQ(Files["deaths.txt"], isRead ? "13\n" : "1\n");
      Devices.Documents.Disk = 2;
      Files.erase("deaths.txt");
      if (onTheDrive) Files["deaths.txt"] = *onTheDrive;
      Logged.clear();
      GameData::CountDeath();
      GameData::CountDeath();
      EXPECT_EQ(Files.contains("deaths.txt") ? std::optional(Files["deaths.txt"]) : std::nullopt,
                onTheDrive);
      EXPECT_THAT(Logged, ElementsAre(HasSubstr("deaths.txt is not saved: its folder is not the "
                                                "one where the game read or saved it")));
    }
  }
}

// A file kept elsewhere is the player's, and so is the link to it: where it cannot be read, the
// link is neither moved aside nor written over, and every save says why until it can be read.
TEST_F(SavedData, ALinkToAFileThatCannotBeReadStaysAndEachSaveIsRefused) {
  MemoryStorage& documents = Devices.Documents;
  Files = {{"deaths.txt", "77\n"}};
  documents.Links = {"deaths.txt"};
  documents.FailsToRead = true;
  Launch();
  GameData::CountDeath();
  GameData::CountDeath();
  EXPECT_EQ(Files, (decltype(MemoryStorage::Files){{"deaths.txt", "77\n"}}));
  EXPECT_TRUE(documents.IsLink("deaths.txt"));
  const auto refused = HasSubstr(
      "could not save deaths.txt: deaths.txt leads to a file that "
      "cannot be read, and both are left as they are: cannot read");
  EXPECT_THAT(Logged, ElementsAre(HasSubstr("could not read deaths.txt"), refused, refused));

  // As when the player has mended the file's rights: the game never read it, and leaves it.
  documents.FailsToRead = false;
  Logged.clear();
  GameData::CountDeath();
  GameData::CountDeath();
  EXPECT_EQ(Files, (decltype(MemoryStorage::Files){{"deaths.txt", "77\n"}}));
  EXPECT_TRUE(documents.IsLink("deaths.txt"));
  EXPECT_THAT(Logged, ElementsAre(HasSubstr("deaths.txt was not read at start, so it is left")));
}

// As after a crash between the copy and the rewrite: the latest copy already holds the damage. Only
// a file there counts, since a link at a copy's name may lead to anything.
TEST_F(SavedData, DamageThatTheLatestCopyHoldsIsNotKeptAgain) {
  const std::string damaged = "5x\n";
  const struct Case {
    std::vector<std::string> Copies;  // at the copy names, in order
    int NewCopy;                      // 0: none
    bool IsLinkAtLatest = false;
  } cases[]{
      {{damaged}, 0},
      {{"older\n", damaged}, 0},
      {{damaged, "older\n"}, 3},
      {{"older\n", "older\n", "older\n", "older\n", "older\n", "older\n", "older\n", "older\n",
        "older\n", damaged},
       0},
      {{damaged}, 2, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    Files = {{"deaths.txt", damaged}};
    for (std::size_t copy = 0; copy < test.Copies.size(); ++copy) {
      Files[CopyAsideName("deaths.txt", static_cast<int>(copy) + 1)] = test.Copies[copy];
    }
    Devices.Documents.Links.clear();
    if (test.IsLinkAtLatest) {
      Devices.Documents.Links = {CopyAsideName("deaths.txt", static_cast<int>(test.Copies.size()))};
    }
    auto expected = Files;
    expected["deaths.txt"] = "1\n";
    if (test.NewCopy != 0) expected[CopyAsideName("deaths.txt", test.NewCopy)] = damaged;
    Launch();
    const int writes = Devices.Documents.WriteCount;
    GameData::CountDeath();
    EXPECT_EQ(Files, expected);
    EXPECT_EQ(Devices.Documents.WriteCount - writes, test.NewCopy != 0 ? 2 : 1);
  }
}

// What is not a file, found where nothing was at start, is said to be moved aside once it is, and
// only then: with every copy's name taken and a folder at the last, it cannot be, and the save is
// refused, which is said once.
TEST_F(SavedData, WhatIsNotAFileThatComesWhereNothingWasIsSaidToBeMovedAsideOnceItIs) {
  Launch();
  const std::string last = CopyAsideName("deaths.txt", MostCopiesAside);
  Files["deaths.txt/inside"] = "the player's";
  for (int copy = 1; copy < MostCopiesAside; ++copy) {
    Files[CopyAsideName("deaths.txt", copy)] = "older\n";
  }
  Files[last + "/inside"] = "the player's too";
  GameData::CountDeath();
  EXPECT_THAT(
      Logged,
      ElementsAre(HasSubstr("could not save deaths.txt: deaths.txt is a directory, and could "
                            "not be moved aside as " +
                            last + ": " + last + " is a directory")));

  Logged.clear();
  Files.erase(last + "/inside");
  GameData::CountDeath();
  EXPECT_THAT(Logged,
              ElementsAre(HasSubstr("deaths.txt is a directory; moved it aside as " + last)));
  EXPECT_EQ(Files["deaths.txt"], "2\n");
  EXPECT_EQ(Files[last + "/inside"], "the player's");
}

// The save is refused rather than let the rewrite take the damaged file's place, wherever the copy
// was to go: a file at the last copy's name can be replaced once there is room, and a folder there
// stands in the way of the last copy only.
TEST_F(SavedData, ADiskWithNoRoomForTheCopyKeepsTheDamagedFileWhole) {
  const std::string damaged = "5x" + std::string(100, ' ') + "\n";
  const struct {
    int CopiesAside;  // files at the first copy names
    bool FolderAtLast;
  } cases[]{{0, false}, {MostCopiesAside, false}, {0, true}};  // a folder stays, so it comes last
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message()
                 << test.CopiesAside
                 << " copies aside, folder at the last name: " << test.FolderAtLast);
    Files = {{"deaths.txt", damaged}};
    for (int copy = 1; copy <= test.CopiesAside; ++copy) {
      Files[CopyAsideName("deaths.txt", copy)] = "older damage\n";
    }
    if (test.FolderAtLast) {
      Devices.Documents.CreateDirectory(CopyAsideName("deaths.txt", MostCopiesAside));
    }
    const auto before = Files;
    Logged.clear();
    Launch();
    Devices.Documents.Room = 10;  // enough for the count, not for a copy
    GameData::CountDeath();
    EXPECT_EQ(Files, before);

    Devices.Documents.Room = std::string::npos;
    GameData::CountDeath();
    auto saved = before;
    saved["deaths.txt"] = "2\n";
    const std::string aside = CopyAsideName("deaths.txt", std::max(test.CopiesAside, 1));
    saved[aside] = damaged;
    EXPECT_EQ(Files, saved);
    EXPECT_THAT(Logged,
                ElementsAre(HasSubstr("deaths.txt, line 1"),
                            HasSubstr("could not save deaths.txt: could not keep the damaged "
                                      "deaths.txt aside as " +
                                      aside + ": no room"),
                            HasSubstr("kept the damaged deaths.txt aside as " + aside)));
  }
}

TEST_F(SavedData, NothingAtACopysNameStopsTheFileFromBeingSaved) {
  Files = {{"deaths.txt", "5x\n"}, {"deaths.txt.bad2", "older damage\n"}};
  Devices.Documents.CreateDirectory("deaths.txt.bad");
  Launch();
  GameData::CountDeath();
  EXPECT_EQ(Files["deaths.txt.bad3"], "5x\n");
  EXPECT_EQ(Files["deaths.txt"], "1\n");

  // With every name taken, and the last not a file that can be replaced.
  for (int copy = 3; copy <= 10; ++copy) {
    Devices.Documents.CreateDirectory("deaths.txt.bad" + std::to_string(copy));
  }
  Files["deaths.txt"] = "6x\n";
  Logged.clear();
  Launch();
  GameData::CountDeath();
  GameData::CountDeath();
  EXPECT_EQ(Files["deaths.txt"], "2\n");
  EXPECT_THAT(Logged, ElementsAre(HasSubstr("deaths.txt, line 1"),
                                  HasSubstr("could not keep the damaged deaths.txt aside")));
}

TEST_F(SavedData, AFailingSaveIsLoggedAndTheCountStopsAtItsLargestValue) {
  Files = {{"deaths.txt", "2147483646\n"}};
  Launch();
  Devices.Documents.FailsToWrite = true;
  GameData::CountDeath();
  EXPECT_THAT(Logged, ElementsAre(HasSubstr("could not save deaths.txt")));

  Devices.Documents.FailsToWrite = false;
  GameData::CountDeath();
  EXPECT_EQ(Files["deaths.txt"], "2147483647\n");
}

}  // namespace
}  // namespace tarn
