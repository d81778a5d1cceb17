// The release-state editor opened from the debug menu and used by clicks:
// what it stores, when it saves the unlock record, and that the game's own
// content filter ignores it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "debug/save/ReleasableContentWindow.h"
#include "engine/core/JsonRead.h"
#include "engine/storage/Preferences.h"
#include "masterdata/ids/SongID.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/UserData.h"
#include "tests/debug/support/OverlayTest.h"

namespace {

using DebugScene::ReleasableContentWindow;

class ReleaseStateToolTest : public tw::test::OverlayTest {
 protected:
  // The preferences as the data folder holds them.
  nlohmann::json StoredPreferences() const {
    auto files = DataFiles();
    auto it = files.find("Preferences.json");
    return it == files.end() ? nlohmann::json::object() : engine::ParseJson(it->second);
  }
  // The number of the line that edits the type (the header is line 0).
  static std::string Line(const ReleasableContentWindow& window, const std::string& type) {
    for (std::size_t i = 0; i < window.LineList.size(); ++i)
      if (window.LineList[i].LabelText == type) return std::to_string(i + 1);
    ADD_FAILURE() << type << " has no line";
    return "?";
  }
  // Saves of the unlock record from now on.
  int* CountUnlockSaves() {
    auto count = std::make_shared<int>(0);
    UserData::Unlock()->OnSaved += engine::Action([count] { ++*count; });
    counts_.push_back(count);
    return count.get();
  }
  std::vector<std::shared_ptr<int>> counts_;
};

TEST_F(ReleaseStateToolTest, OpeningInitialisesTheUnlocksOnceAndWritesStatesBackClamped) {
  // What one content initialisation saves, for comparison.
  int* reference = CountUnlockSaves();
  UserData::Unlock()->InitializeContents();
  const int once = *reference;
  ASSERT_GT(once, 0);

  engine::Preferences::SetInt("ContentState_SongID", 9);
  const std::vector<ID::SongID> displayed = ID::SongID::DisplayList();
  OpenMenu();
  int* saves = CountUnlockSaves();
  auto* window = OpenWindow<ReleasableContentWindow>("/Data", "Release");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(*saves, once) << "opening runs the master step once";

  ASSERT_FALSE(window->LineList.empty());
  for (const auto& line : window->LineList) {
    EXPECT_FALSE(line.Interactive) << line.LabelText << ": a master state is selected";
    EXPECT_EQ(StoredPreferences().value("ContentState_" + line.LabelText, -1), line.LabelText == "SongID" ? 4 : 2)
        << line.LabelText << ": the stored state is written back clamped";
  }
  EXPECT_EQ(window->HeaderLine.Index, 2);
  EXPECT_EQ(StoredPreferences().value("ContentState_Master", -9), 2);

  // A type line does not take a click while the master state is set.
  const std::string song = Line(*window, "SongID");
  ClickControl(window->Controls, song + "/Internal");
  EXPECT_EQ(engine::Preferences::GetInt("ContentState_SongID"), 4);

  ClickControl(window->Controls, "0/Release");
  EXPECT_EQ(StoredPreferences().value("ContentState_Master", -9), 0);
  EXPECT_EQ(*saves, 2 * once) << "each push on the master line runs the master step";
  EXPECT_EQ(ID::SongID::DisplayList(), displayed) << "no release decision reads the stored states";
  SaveScreenshot("debug-release-states");
}

TEST_F(ReleaseStateToolTest, WithoutAMasterStateTheTypeLinesStoreTheirPushes) {
  engine::Preferences::SetInt("ContentState_Master", -1);
  OpenMenu();
  auto* window = OpenWindow<ReleasableContentWindow>("/Data", "Release");
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(window->LineList.empty());
  EXPECT_TRUE(window->LineList.front().Interactive);
  EXPECT_EQ(window->HeaderLine.Index, -1) << "no master button is on";

  const std::string song = Line(*window, "SongID");
  ClickControl(window->Controls, song + "/Internal");
  EXPECT_EQ(StoredPreferences().value("ContentState_SongID", -9), 1);
  ClickControl(window->Controls, song + "/Reserved");
  EXPECT_EQ(StoredPreferences().value("ContentState_SongID", -9), 4);

  ClickControl(window->Controls, "0/Private");
  EXPECT_EQ(StoredPreferences().value("ContentState_Master", -9), 3);
  for (const auto& line : window->LineList) EXPECT_FALSE(line.Interactive) << line.LabelText;
}

}  // namespace
