/*
 * Runs the screen stack frame by frame and checks the order of its calls, its fades, its focus and
 * its saved state. Probe screens write each call into a journal owned by the fixture, and a test
 * compares one frame's entries with the exact sequence it expects. Updates go from the top screen
 * down and draws from the bottom up, so a change in either order breaks many of these tests. The
 * later fixture registers screen types by name and works on an in-memory store that outlasts a
 * relaunch, which is how a save in one launch can be restored in the next.
 */
#include <gmock/gmock.h>

#include "shell/audio/audio_manager.h"
#include "shell/data/game_data.h"
#include "shell/screens/control_screen.h"
#include "shell/screens/menu_screen_base.h"
#include "support/game_fixture.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

// Notes what happens to it.
struct Probe : ScreenBase {
  Probe(Journal& journal, std::string name, TimeSpan fade = {})
      : Notes(journal), Name(std::move(name)) {
    // With the default of zero a screen appears and goes without any fade, which keeps the
    // journals of most tests to a single frame.
    FadeInTime = FadeOutTime = fade;
  }
  ~Probe() override { Note("destroyed"); }

  Journal& Notes;
  std::string Name;
  // Runs before "input" is noted, so whatever it causes stands ahead of that entry in the journal.
  std::function<void()> OnInput;
  TouchTargets Targets;

  void Note(const std::string& what) { Notes.push_back(Name + " " + what); }
  void LoadContent() override { Note("load"); }
  void UnloadContent() override { Note("unload"); }
  void Draw(const GameTime&) override { Note("draw"); }
  void Update(const GameTime& time, bool otherHasFocus, bool covered) override {
    ScreenBase::Update(time, otherHasFocus, covered);
    // Covered is tested first because a covered screen lacks the focus too; each update leaves
    // exactly one entry.
    Note(covered ? "covered" : otherHasFocus ? "unfocused" : "update");
  }
  void HandleInput(const InputSnapshot&) override {
    if (OnInput) OnInput();
    Note("input");
  }
  TouchTargets GetTouchTargets() const override { return Targets; }
};

// A base, so that the journal outlives the screens that write to it.
struct JournalOwner {
  Journal Written;
};

// The order of the bases matters: JournalOwner is built first and destroyed last, after the
// fixture whose screens still note their own destruction.
class Screens : JournalOwner, public GameFixture {
 protected:
  Probe& Add(const std::string& name, TimeSpan fade = {}) {
    return Show<Probe>(Notes(), name, fade);
  }
  Journal& Notes() { return Written; }
  // Drops what was noted earlier, such as the "load" from Add, and returns a copy that later
  // frames do not change.
  Journal NextFrame() {
    Written.clear();
    RunFrames();
    return Notes();
  }
};

TEST_F(Screens, TheFirstScreenIsLoadedOnceAndNeedsOnlyTheEarlyAssets) {
  Launch([&] { return std::make_unique<Probe>(Notes(), "first"); });
  RunFrames();
  EXPECT_THAT(Notes(), ElementsAre("first load", "first update", "first input", "first draw"));
}

TEST_F(Screens, TheTopScreenTakesTheInputAndHidesThoseBelowUnlessItIsAnOverlay) {
  Add("low");
  Probe& top = Add("top");
  EXPECT_THAT(NextFrame(), ElementsAre("top update", "top input", "low covered", "top draw"));

  top.IsOverlay = true;
  // Under an overlay the lower screen loses only the focus: it is not covered, so it is still
  // drawn.
  EXPECT_THAT(NextFrame(),
              ElementsAre("top update", "top input", "low unfocused", "low draw", "top draw"));

  top.IsOverlay = false;
  GetGame().SetActive(false);
  // While the game is inactive even the top screen is unfocused and gets no input, but drawing
  // goes on.
  EXPECT_THAT(NextFrame(), ElementsAre("top unfocused", "low covered", "top draw"));
  EXPECT_FALSE(top.IsActive());
}

TEST_F(Screens, ACoveredScreenFadesOutAndComesBackFromWhereItWas) {
  Probe& low = Add("low", 500ms);
  // A frame is 1/30 of this fade, so 29 frames fall just short of its end and 31 are past it.
  RunFrames(29);
  EXPECT_EQ(low.Phase, ScreenPhase::FadingIn);
  RunFrames(2);
  EXPECT_EQ(low.Phase, ScreenPhase::Active);

  Probe& top = Add("top");
  RunFrames(15);
  EXPECT_EQ(low.Phase, ScreenPhase::FadingOut);
  EXPECT_THAT(NextFrame(), testing::Contains("low draw"));

  top.Close();
  RunFrames();
  EXPECT_EQ(low.Phase, ScreenPhase::FadingIn);
  // Covered for 15 + 1 frames, the screen sank by 16/30, then one frame brought back 1/30: 1 -
  // 15/30 = 0.5. A fade that started again from zero would fail here.
  EXPECT_NEAR(low.Opacity(), 0.5f, 0.001f);
}

TEST_F(Screens, AClosingScreenGivesUpTheFocusAndGoesWhenItHasFaded) {
  Add("low");
  Probe& top = Add("top", 500ms);
  RunFor(1s);
  top.Close();
  // The closing screen is still updated and drawn, yet the one below already has focus and input
  // in the same frame.
  EXPECT_THAT(NextFrame(),
              ElementsAre("top update", "low update", "low input", "low draw", "top draw"));
  // With the frame above this makes 29 since Close, one short of the 30 that the fade takes; two
  // more go past it.
  RunFrames(28);
  EXPECT_EQ(Director().GetScreens().size(), 2u);
  RunFrames(2);
  EXPECT_EQ(Director().GetScreens().size(), 1u);
}

TEST_F(Screens, ARemovedScreenIsUnloadedAtOnceButLivesToTheEndOfThePass) {
  Probe& low = Add("low");
  Probe& top = Add("top");
  // Closes screens from inside the pass that is walking them. The second Close of top must add no
  // second unload, and top must stay alive after it, since its own HandleInput has yet to note
  // "input". Both references are dead once the frame ends.
  top.OnInput = [&] {
    low.Close();
    top.Close();
    top.Close();
    Add("new");
  };
  // The new screen is loaded at once and drawn in this frame, but gets no update or input until
  // the next.
  EXPECT_THAT(NextFrame(), ElementsAre("top update", "low unload", "top unload", "new load",
                                       "top input", "low destroyed", "top destroyed", "new draw"));
}

TEST_F(Screens, GesturesAndTouchTargetsFollowTheTopScreen) {
  const GestureType& enabled = Devices.Input.Touch().EnabledGestures;
  Probe& low = Add("low");
  low.Targets.Buttons = {{1, 2, 3, 4}};
  low.SetGestureMask(GestureType::Flick);
  EXPECT_EQ(enabled, GestureType::None) << "the screen is not active yet";

  Probe& top = Add("top");
  RunFrames();
  top.SetGestureMask(GestureType::Tap);
  EXPECT_EQ(enabled, GestureType::Tap);
  EXPECT_TRUE(Devices.Input.Targets.Buttons.empty());

  top.Close();
  RunFrames();
  EXPECT_EQ(Devices.Input.Targets, low.Targets);
  low.Close();
  // Closing the last screen leaves its mask on the device, as there is no other screen to replace
  // it.
  EXPECT_EQ(enabled, GestureType::Flick);
}

TEST_F(Screens, BackClosesAControlScreenWhoseControlsStillSeeThatFrame) {
  struct Controls : ControlTree {
    // Points to a counter in the test, because the controls are gone with their screen when the
    // count is checked.
    int* Inputs = nullptr;
    void Update(const GameTime&) override {}
    void HandleInput(const InputSnapshot&) override { ++*Inputs; }
    void DrawTree(SpriteBatch&, Vector2, const GameTime&) override {}
  };
  struct Screen : ControlScreen {
    explicit Screen(int& inputs) {
      auto controls = std::make_unique<Controls>();
      controls->Inputs = &inputs;
      Root = std::move(controls);
    }
  };

  int inputs = 0;
  Show<Screen>(inputs);
  RunFrames();
  PressBack();
  // One input from the plain frame and one from the frame of the Back press, which also closes the
  // screen.
  EXPECT_EQ(inputs, 2);
  EXPECT_THAT(Director().GetScreens(), IsEmpty());
}

TEST_F(Screens, AMenuEntryCanBeWiredToCancel) {
  auto& menu = Show<MenuScreenBase>();
  auto& selected = menu.Items.emplace_back("Back").Selected;
  // The handler fails the test if it runs, so this shows that Unsubscribe takes the value returned
  // by Subscribe and really removes the handler.
  selected.Unsubscribe(selected.Subscribe([](auto&, auto) { FAIL(); }));
  selected.Subscribe(std::bind_front(&MenuScreenBase::OnCancelHandler, &menu));

  // The menu has one entry, so 1 is the first index out of range.
  EXPECT_THROW(menu.OnSelectItem(1, PlayerIndex::One), std::out_of_range);
  menu.OnSelectItem(0, PlayerIndex::One);
  EXPECT_THAT(Director().GetScreens(), IsEmpty());
}

TEST_F(Screens, ComingBackToTheGamePausesOnlyALivingPlayer) {
  Start();
  AudioManager::PlaySong(AudioManager::GameplaySong);
  GameData::IsPlaying = true;
  // The dead player must come first: that pass changes nothing, while the living one ends with
  // play stopped and the song paused, and nothing in the loop resets them.
  for (const bool alive : {false, true}) {
    GameData::PlayerAlive = alive;
    GetGame().SetActive(false);
    GetGame().SetActive(true);
    EXPECT_EQ(GameData::IsPlaying, !alive);
    EXPECT_EQ(TimesPlayed(PauseLoopSound), alive ? 1 : 0);
    EXPECT_EQ(AudioManager::Songs().State(), alive ? SoundState::Paused : SoundState::Playing);
  }
}

struct Note : ScreenBase {
  std::string Text;
  void SaveState(std::ostream& state) override { state << Text; }
  // Reading with >> stops at white space, so Text has to be a single word to survive the round
  // trip.
  void RestoreState(std::istream& state) override { state >> Text; }
};
struct Plain : ScreenBase {};

class ScreenState : public GameFixture {
 protected:
  // Longer than 127, so that its length needs two bytes in the index: 130 = 2 + 1 * 128 is written
  // as 0x82, 0x01. It is declared before the constructor runs, which already registers it.
  const std::string LongName = std::string(130, 'p');
  decltype(MemoryStorage::Files)& Files = Devices.PrivateStore.Files;

  ScreenState() { Relaunch(); }
  void Relaunch() { Launch({}, {ScreenType::Of<Note>("note"), ScreenType::Of<Plain>(LongName)}); }
};

TEST_F(ScreenState, IsWrittenOnDeactivationAndCanBeRestored) {
  EXPECT_FALSE(Director().RestoreScreenState());
  Show<Plain>();
  // Left out of the index and given no number, so the Note above it is saved as screen1, not
  // screen2.
  Show<Plain>().CanSaveState = false;
  Show<Note>().Text = "hello";
  GetGame().SetActive(false);
  EXPECT_THAT(Files,
              ElementsAre(testing::Pair("screens/index.dat", "\x82\x01" + LongName + "\x04note"),
                          testing::Pair("screens/screen0.dat", ""),
                          testing::Pair("screens/screen1.dat", "hello")));

  Relaunch();
  ASSERT_TRUE(Director().RestoreScreenState());
  EXPECT_EQ(Director().GetScreens().size(), 2u);
  EXPECT_EQ(Find<Note>()->Text, "hello");

  Relaunch();
  Files["screens/screen1.dat.new77"] = "what a second copy of the game is writing";
  Files["screens/notes.dat"] = "the player's, not the store's";
  Director().SaveScreenState();
  // An empty stack still writes its index, as an empty file, and no numbered screen file remains.
  // Names that only resemble the store's own are left alone.
  EXPECT_THAT(Files, ElementsAre(testing::Pair("screens/index.dat", ""),
                                 testing::Pair("screens/notes.dat", testing::_),
                                 testing::Pair("screens/screen1.dat.new77", testing::_)));
}

// Its files are under the rule of every save: what is not a file at one of their names is kept
// aside and saved anew, and a link that the player set up at one of them stays, though the stack is
// now too short to write it.
TEST_F(ScreenState, WhatIsNotAFileIsKeptAsideAndALinkAtOneOfItsNamesStays) {
  MemoryStorage& store = Devices.PrivateStore;
  store.CreateDirectory("screens/index.dat");
  Files = {{"screens/index.dat/inside", "the player's"},
           {"screens/screen0.dat", "old"},
           {"screens/screen1.dat", "kept elsewhere"}};
  store.Links = {"screens/screen1.dat"};
  Show<Note>().Text = "hello";
  GetGame().SetActive(false);
  EXPECT_THAT(Files, ElementsAre(testing::Pair("screens/index.dat", "\x04note"),
                                 testing::Pair("screens/index.dat.bad/inside", "the player's"),
                                 testing::Pair("screens/screen0.dat", "hello"),
                                 testing::Pair("screens/screen1.dat", "kept elsewhere")));
  EXPECT_TRUE(store.IsLink("screens/screen1.dat"));
}

TEST_F(ScreenState, DamageDeletesItAndAFullDiskIsSurvived) {
  // In turn: a name that no type is registered under, a length of 9 with 4 characters after it, a
  // length whose bytes all announce another one, and two entries where only one screen was saved.
  for (const char* index :
       {"\x04nope", "\x09note", "\xff\xff\xff\xff\xff\xff", "\x04note\x04note"}) {
    Show<Note>();
    Director().SaveScreenState();
    Files["screens/index.dat"] = index;
    Relaunch();
    EXPECT_FALSE(Director().RestoreScreenState()) << index;
    // A failed restore deletes the whole save, so the next launch does not meet the same damage.
    EXPECT_THAT(Files, IsEmpty());
    Relaunch();
  }

  Devices.PrivateStore.FailsToWrite = true;
  EXPECT_NO_THROW(GetGame().SetActive(false));
}

}  // namespace
}  // namespace tarn
