// The sound test opened from the debug menu and used by clicks: its buttons
// play their cues, also with the menu open beside them, its rows wait for the
// audio and for a song load, and a cue sheet that fails leaves an error line
// and nothing loaded.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "debug/sound/SoundResourceTest.h"
#include "engine/audio/SoundSystem.h"
#include "engine/render/RenderSystem.h"
#include "flow/audio/SoundManager.h"
#include "masterdata/ids/SongID.h"
#include "play/clock/ScorePlayerBase.h"
#include "play/score/ScoreResource.h"
#include "tests/debug/support/OverlayTest.h"

namespace {

class SoundTestWindowTest : public tw::test::OverlayTest {
 protected:
  // The sound test, open, with the menu closed again so that it covers none
  // of the window's buttons.
  SoundResourceTest* OpenSoundTest() {
    OpenMenu();
    auto* window = OpenWindow<SoundResourceTest>("/Check", "Sound");
    // An ASSERT cannot be used in a function that returns a value, so this records the failure and
    // the callers assert on the returned pointer.
    EXPECT_NE(window, nullptr);
    // Control and D together toggle the menu. Control goes down a frame before D, so that it is
    // already held when D arrives.
    Input().Key(kLeftControl, true).Wait().Key('d', true).Wait().Key('d', false).Key(kLeftControl, false);
    Step(4);
    return window;
  }
  static SoundManager& Manager() { return *SoundManager::Ins(); }
  static ID::SongID FirstSong() { return ID::SongID::DisplayList().front(); }
};

TEST_F(SoundTestWindowTest, ItsButtonsPlayTheirCuesOnTheirPlayers) {
  SoundResourceTest* window = OpenSoundTest();
  ASSERT_NE(window, nullptr);
  // A margin of 10 on every side: the rectangle starts at (10, 10) and is 20 less than the screen
  // in both directions.
  EXPECT_EQ(window->windowRect, (engine::Rect{10, 10, kWidth - 20, kHeight - 20})) << "the window fills the screen";

  struct Case {
    const char* button;
    // Returns a reference, so the same entry serves to reset the player's last cue and to read it
    // after the click.
    std::function<int&()> lastCue;
    int expected;
  };
  const Case cases[] = {
      {"SE_Common", []() -> int& { return Manager().SE_Common.LastCue; }, 1},
      {"SE_System", []() -> int& { return Manager().SE_System.LastCue; }, 0},
      {"SE_Play", []() -> int& { return Manager().SE_Play.LastCue; }, 0},
      {"SE_Map", []() -> int& { return Manager().SE_Map.LastCue; }, 1},
      {"Home/Play", []() -> int& { return Manager().HomeBGM.LastCue; }, 1},
      {"Map/World0_Progress", []() -> int& { return Manager().HomeBGM.LastCue; }, 4},
      {"Map/World3_Progress", []() -> int& { return Manager().HomeBGM.LastCue; }, 7},
      {"Result/Play", []() -> int& { return Manager().ResultBGM.LastCue; }, 0},
      {"Result/Play2", []() -> int& { return Manager().ResultBGM.LastCue; }, 2},
  };
  for (const Case& c : cases) {
    // Several buttons play cue 0, so the reset value must be one that no case expects; otherwise a
    // button that does nothing could pass.
    c.lastCue() = -1;
    ClickControl(window->Controls, c.button);
    EXPECT_EQ(c.lastCue(), c.expected) << c.button;
  }
  ClickControl(window->Controls, "Home/Pause");
  EXPECT_FALSE(Manager().HomeBGM.IsFadeIn);
  ClickControl(window->Controls, "Home/Resume");
  EXPECT_TRUE(Manager().HomeBGM.IsFadeIn) << "resume fades the music back in";
  SaveScreenshot("debug-sound-test");
}

// Goes through two screen sizes with the menu left open, and checks first where the buttons lie
// and then that clicks on a few of them still arrive.
TEST_F(SoundTestWindowTest, WithTheMenuOpenEveryButtonLiesBelowItAndPlays) {
  struct Size {
    int width, height;
  } sizes[] = {{1280, 720}, {1024, 768}};
  OpenMenu();
  for (const Size& size : sizes) {
    const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
    SCOPED_TRACE(name);
    engine::RenderSystem::Get().SetScreenSize(size.width, size.height);
    DebugScene::DebugRoot* root = DebugScene::DebugRoot::Ins();
    // At the second size the submenu and the window may still be open from the first, so their
    // items are clicked just when something is missing.
    if (!root->DispMenu->FindView("/Check/Sound")) ClickItem("/Check");
    auto* window = engine::FindObjectOfType<SoundResourceTest>();
    if (!window || !window->gameObject()->ActiveSelf()) ClickItem("/Check/Sound");
    // Looked up again because the first search may have come before the window existed.
    window = engine::FindObjectOfType<SoundResourceTest>();
    ASSERT_NE(window, nullptr);
    Step(4);
    ASSERT_TRUE(root->IsMenuShown());
    const engine::Rect menu = root->DispMenu->DrawnRect();
    ASSERT_GT(menu.height, 0);
    // These rectangles have y down, so yMax is the menu's lower edge and the window must begin at
    // or under it.
    EXPECT_GE(window->windowRect.y, menu.yMax()) << "the window starts below the menu";
    EXPECT_LE(window->windowRect.yMax(), size.height);

    // The loop below goes through the drawn buttons, and with none it would prove nothing.
    ASSERT_FALSE(window->Enabled.empty());
    for (const auto& [key, enabled] : window->Enabled) {
      // GUI pixels, y down, as the rectangles are.
      const engine::Vector2 at = window->Controls.Centre(key);
      // Control centres have y up while the rectangles have y down, so y is turned over: on a
      // screen 720 high a centre at 700 lies 20 below the top.
      const float x = at.x, y = size.height - at.y;
      // A centre exactly on the menu's edge counts as covered, as a click there could go to the
      // menu.
      EXPECT_FALSE(x >= menu.xMin() && x <= menu.xMax() && y >= menu.yMin() && y <= menu.yMax()) << key << " under the menu";
      EXPECT_TRUE(y > window->windowRect.y && y < window->windowRect.yMax()) << key << " outside the window";
    }
    // The pointers lead to the last cue of the player behind each button, so the value can be
    // reset before the click and read after it.
    for (auto [button, lastCue, expected] : {std::tuple{"SE_Common", &Manager().SE_Common.LastCue, 1},
                                             std::tuple{"SE_Map", &Manager().SE_Map.LastCue, 1},
                                             std::tuple{"Map/World3_Progress", &Manager().HomeBGM.LastCue, 7},
                                             std::tuple{"Result/Play2", &Manager().ResultBGM.LastCue, 2}}) {
      *lastCue = -1;
      ClickControl(window->Controls, button);
      EXPECT_EQ(*lastCue, expected) << button << " with the menu open";
    }
    SaveScreenshot("debug-sound-test-under-menu-" + name);
  }
  // With the menu closed the window fills the screen again.
  Input().Key(kLeftControl, true).Wait().Key('d', true).Wait().Key('d', false).Key(kLeftControl, false);
  Step(4);
  auto* window = engine::FindObjectOfType<SoundResourceTest>();
  // The screen still has the last size of the loop, so the full rectangle is 1004 by 748.
  EXPECT_EQ(window->windowRect, (engine::Rect{10, 10, 1024 - 20, 768 - 20}));
}

TEST_F(SoundTestWindowTest, RowsWaitForTheAudioAndTheSongRowForItsLoad) {
  SoundResourceTest* window = OpenSoundTest();
  ASSERT_NE(window, nullptr);
  const std::string song = FirstSong().EnumName();
  // Checks that the key exists before reading it. The index operator would add a missing key as
  // false, and a button that was never drawn would then pass for a disabled one.
  auto enabled = [&](const std::string& key) {
    EXPECT_TRUE(window->Enabled.count(key)) << key << " was not drawn";
    return window->Enabled[key];
  };

  // Switches the ready flag off by hand to imitate audio that is still starting. It is set back
  // below, before the checks that need sound.
  Manager().IsInitialized = false;
  // The enabled states are noted as the window draws, so it needs frames before they show the
  // change.
  Step(2);
  for (const std::string& key : std::vector<std::string>{"SE_Common", "SE_Map", "Home/Play", "Result/Resume", "Previews/" + song, "Previews/Stop"})
    EXPECT_FALSE(enabled(key)) << key << ": the audio is not ready";
  EXPECT_TRUE(enabled("Song/" + song)) << "the song row does not wait for the audio";
  Manager().SE_Common.LastCue = -1;
  ClickControl(window->Controls, "SE_Common");
  EXPECT_EQ(Manager().SE_Common.LastCue, -1) << "a disabled button plays nothing";
  Manager().IsInitialized = true;

  // Sets the loading flag without a real load, so the state can be held for as long as the checks
  // take.
  window->IsLoading = true;
  Step(2);
  EXPECT_FALSE(enabled("Song/" + song));
  EXPECT_FALSE(enabled("Song/Stop"));
  for (const std::string& key : std::vector<std::string>{"SE_Common", "Home/Play", "Previews/" + song})
    EXPECT_TRUE(enabled(key)) << key << ": only the song row waits for a load";
  // Must be cleared before the real click on the song row, which is disabled while the flag is
  // set.
  window->IsLoading = false;
  Step(2);

  ClickControl(window->Controls, "Song/" + song);
  // The load runs over several frames; the flag falling back marks its end, whether it worked or
  // not, so the checks after it tell which.
  ASSERT_TRUE(StepUntil([&] { return !window->IsLoading; }, 600));
  ASSERT_TRUE(window->Score->CueSheet && window->Score->CueSheet->IsReady());
  EXPECT_EQ(window->Score->CueSheet->Name(), FirstSong().SongCueName());
  EXPECT_GT(window->Score->CueInfo.length, 0) << "cue 0's information is read";
  EXPECT_TRUE(window->Player->IsPlaying()) << "the song clock runs the song";
  EXPECT_TRUE(window->ErrorText.empty());
  // Stop leaves the song clock paused, and that is what is checked here.
  ClickControl(window->Controls, "Song/Stop");
  EXPECT_TRUE(window->Player->IsPause());
}

// Loads a good song first and then one that fails, to show that a failure neither replaces nor
// stops what was there.
TEST_F(SoundTestWindowTest, ASheetThatFailsLeavesAnErrorLineAndKeepsNothing) {
  SoundResourceTest* window = OpenSoundTest();
  ASSERT_NE(window, nullptr);
  ClickControl(window->Controls, "Song/" + FirstSong().EnumName());
  ASSERT_TRUE(StepUntil([&] { return !window->IsLoading; }, 600));
  // Kept to compare by identity later: the chart must still hold this very sheet.
  const auto playing = window->Score->CueSheet;
  ASSERT_TRUE(playing);

  // A song without a sheet of its own; the middleware warns of it.
  const ID::SongID missing = ID::SongID::Dummy;
  // The warning is announced before the load starts, so that the log line does not count against
  // the test.
  AllowLog("cue sheet " + missing.SongCueName() + " failed to load");
  // Calls the loader directly rather than through a button of the song row.
  window->StartLoadSong(missing);
  ASSERT_TRUE(StepUntil([&] { return !window->IsLoading; }, 600));
  Step(2);
  // Searching backwards from position 0 can match at the start alone, so this tests for a prefix
  // and leaves the rest of the line free.
  EXPECT_EQ(window->ErrorText.rfind("Cue Load Error " + missing.SongCueName(), 0), 0u) << window->ErrorText;
  EXPECT_EQ(engine::SoundSystem::Get().GetCueSheet(missing.SongCueName()), nullptr) << "the failed sheet is dropped";
  EXPECT_EQ(window->Score->CueSheet, playing) << "the chart keeps the song it had";
  EXPECT_TRUE(window->Player->IsPlaying());
  // The row must come back after a failed load too, otherwise one bad sheet would lock it until
  // the window is opened anew.
  EXPECT_TRUE(window->Enabled["Song/" + FirstSong().EnumName()]) << "the song row takes clicks again";
  SaveScreenshot("debug-sound-test-error");
}

}  // namespace
