// The save tools: deleting save folders stays inside the app's data folder,
// and the point buttons keep the balance in range.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "debug/save/DeleteSaveFilesWindow.h"
#include "debug/save/ManipulateTP.h"
#include "debug/save/SongFolderWindow.h"
#include "masterdata/ids/SongID.h"
#include "save/unlock/UnlockData.h"
#include "engine/core/GameObject.h"
#include "engine/storage/UserDataFolder.h"
#include "save/actor/ActorData.h"
#include "save/userdata/UserData.h"
#include "tests/support/GameTest.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/UiTest.h"

namespace {

namespace fs = std::filesystem;
using DebugScene::DeleteSaveFilesWindow;

// Makes a small file together with its missing parent folders. The stream is a temporary, so the
// file is written and closed by the end of the statement.
void Touch(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "x";
}

// Builds a data folder inside a larger temporary folder, so that there are files beside it which a
// deletion could wrongly reach.
class DeleteSaveFilesTest : public tw::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    data = outer.Path() / "data";
    fs::create_directories(data);
    // The path must be set before the window is created, or the window would work on another
    // folder.
    engine::UserDataFolder::SetPath(data);
    Touch(data / "Preferences.json");
    Touch(data / "Localfiles/ActorData/ActorData.json");
    Touch(data / "Localfiles/Results/u001.json");
    Touch(data / "Analytics/events.jsonl");
    Touch(data / "Cache/scratch.bin");
    Touch(outer.Path() / "beside.txt");
    Touch(outer.Path() / "outside/keep.txt");
    // Links inside the data folder that point out of it.
    fs::create_directory_symlink(outer.Path() / "outside", data / "LinkOut");
    // This link lies among the save folders, where the window might take it for one of them.
    fs::create_directory_symlink(outer.Path() / "outside", data / "Localfiles/LinkOut");
    fs::create_symlink(outer.Path() / "beside.txt", data / "link.txt");
    // Created last, because the tests read its lines straight away and these come from the folders
    // made above.
    window = engine::GameObject::Create("SaveFiles")->AddComponent<DeleteSaveFilesWindow>();
  }
  // The path is reset before the base tears down, so nothing after this point still uses the
  // temporary folder.
  void TearDown() override {
    engine::UserDataFolder::ResetPath();
    UiTest::TearDown();
  }
  tw::test::TempDataFolder outer;
  fs::path data;
  DeleteSaveFilesWindow* window = nullptr;
};

TEST_F(DeleteSaveFilesTest, DeleteAllLeavesOnlyTheEngineFolderAndNothingOutside) {
  // Localfiles holds ActorData, Results and the link, and just the first two get a line.
  ASSERT_EQ(window->DirectoryLines.size(), 2u) << "a link is no save folder";
  EXPECT_EQ(window->DirectoryLines[0].LabelText, "ActorData");
  ASSERT_TRUE(window->DeleteAll());
  // Five of the six entries must go: the preferences file, Localfiles, Analytics and the two
  // links. Cache stays with its content.
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(data)) left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"Cache"});
  EXPECT_TRUE(fs::exists(data / "Cache/scratch.bin"));
  EXPECT_TRUE(fs::exists(outer.Path() / "beside.txt"));
  EXPECT_TRUE(fs::exists(outer.Path() / "outside/keep.txt")) << "links are removed, never followed";
  EXPECT_TRUE(window->DirectoryLines.empty());
}

TEST_F(DeleteSaveFilesTest, ALineDeletesItsFolderOnly) {
  ASSERT_EQ(window->DirectoryLines[1].LabelText, "Results");
  ASSERT_TRUE(window->DeleteLine(1));
  EXPECT_FALSE(fs::exists(data / "Localfiles/Results"));
  // The line itself stays in the list with its button disabled, so the numbers of the other lines
  // do not shift.
  EXPECT_FALSE(window->DirectoryLines[1].DeleteInteractive) << "the folder is gone";
  EXPECT_TRUE(fs::exists(data / "Localfiles/ActorData/ActorData.json"));
  EXPECT_TRUE(fs::exists(outer.Path() / "outside/keep.txt"));
}

class PointToolsTest : public tw::test::GameTest {};

TEST_F(PointToolsTest, SubtractingBelowZeroStopsAtZeroAndSavesOnlyOnChange) {
  auto* tp = engine::GameObject::Create("TP")->AddComponent<DebugScene::ManipulateTP>();
  UserData::Actor()->SetTP(300);
  // The first step takes more than the 300 points there are, and the balance must stop at 0 rather
  // than go negative.
  tp->Sub(0);
  EXPECT_EQ(UserData::Actor()->TP, 0);
  // A copy of the stored files, compared after a subtraction that has nothing left to take.
  auto saved = DataFiles();
  tp->Sub(0);
  EXPECT_EQ(UserData::Actor()->TP, 0);
  EXPECT_EQ(DataFiles(), saved) << "nothing changed, nothing saved";
  // Uses the four add buttons once each; from 0 their steps sum to 1111, so a wrong or missing
  // step changes the total.
  for (int i = 0; i < 4; ++i) tp->Add(i);
  EXPECT_EQ(UserData::Actor()->TP, 1111);
  tp->Reset();
  EXPECT_EQ(UserData::Actor()->TP, 0);
}

TEST_F(PointToolsTest, TheUnlockPanelUnlocksEveryDisplayedSongAtEveryDifficulty) {
  auto* panel = engine::GameObject::Create("Unlock")->AddComponent<DebugScene::SongFolderWindow>();
  panel->OnSongUnlock();
  // With an empty list the loops below would pass without checking anything.
  ASSERT_FALSE(ID::SongID::DisplayList().empty());
  for (ID::SongID song : ID::SongID::DisplayList())
    for (ID::DifficultID d : {ID::DifficultID::Easy, ID::DifficultID::Normal, ID::DifficultID::Hard, ID::DifficultID::Awake})
      EXPECT_TRUE(UserData::Unlock()->IsUnlocked(song, d)) << song.EnumName() << " " << d.EnumName();
}

}  // namespace
