// Scenes by file name, save kinds by extension, dialogs, versions.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "framework/core/NetFormat.h"
#include "masterdata/ids/CommonDialogID.h"
#include "masterdata/ids/CommonDialogRecord.h"
#include "masterdata/ids/CommonLayerID.h"
#include "masterdata/ids/DebugCategoryID.h"
#include "masterdata/ids/SaveFileLoadResultID.h"
#include "masterdata/ids/SaveFileTypeID.h"
#include "masterdata/ids/SaveFileTypeRecord.h"
#include "masterdata/ids/SceneID.h"
#include "masterdata/ids/SceneRecord.h"
#include "masterdata/ids/VersionID.h"
#include "masterdata/ids/VersionMinorID.h"
#include "tests/support/TestRuntime.h"

namespace {

using ID::SceneID;

// The scene table the scene flow expects: "{0:D2}_{1}" for the first nine
// scenes, empty rows without a scene, and the edit scenes.
void InstallScenes(int rows = SceneID::Count()) {
  // Row i belongs to scene i, so passing fewer rows than Count() leaves the higher scenes without
  // a row of their own. Tests use this to reach the invalid row.
  auto table = std::make_shared<ID::SceneRecords>();
  for (int i = 0; i < rows; ++i) {
    auto row = std::make_shared<ID::SceneRecord>();
    // Scene 3 becomes "03_Home". Rows 9 to 19 meet neither this condition nor the next and keep
    // the record's default FileName, which is why MakeValidScenes leaves them out.
    if (i <= 8) row->FileName = NetFormat::Composite("{0:D2}_{1}", {i, SceneID(i).EnumName()});
    if (i >= 20) row->FileName = "Edit_" + SceneID(i).EnumName();
    // Scene 21 has an "Edit_" name but no flag, so a test can tell whether a filter goes by IsEdit
    // or by the name.
    row->IsEdit = i == 20 || i == 22;
    table->Records.push_back(row);
  }
  // The invalid row gets a name of its own, so a lookup that reads it can be recognised by the
  // text "(none)".
  table->InvalidRecord = std::make_shared<ID::SceneRecord>();
  table->InvalidRecord->FileName = "(none)";
  SceneID::SetInfo(table, false);
}

// Walks the sequence once and keeps the numbers. For a lazy sequence this walk is the moment the
// scene rows are read, so changes made to the table before the call show in the result.
std::vector<int> Numbers(auto&& sequence) {
  std::vector<int> out;
  for (auto id : sequence) out.push_back(id.IntValue());
  return out;
}

// The tables hang on static Original pointers that outlive a test. SetUp installs a full scene
// table, and TearDown drops the three tables that tests of this suite install, so no later test
// reads rows left behind here.
class SystemCatalogue : public ::testing::Test {
 protected:
  void SetUp() override { InstallScenes(); }
  void TearDown() override {
    SceneID::Original.reset();
    ID::SaveFileTypeID::Original.reset();
    ID::CommonDialogID::Original.reset();
  }
};

TEST_F(SystemCatalogue, ScenesByFileName) {
  struct Case {
    std::optional<std::string> name;
    int scene;
  };
  // The match is exact and case-sensitive: "03_home" misses. "09_Reserved_009" misses too, because
  // row 9 was never given that name. "(none)" finds nothing here since the full table has a row
  // for each scene and the invalid row is not read.
  const Case cases[] = {{"00_Root", 0},    {"03_Home", 3},   {"04_SongSelect", 4}, {"08_Shop", 8},
                        {"Edit_Debug", 21}, {"09_Reserved_009", -1}, {"03_home", -1}, {"", 9},
                        {std::nullopt, -1}, {"(none)", -1}};
  for (const Case& c : cases) EXPECT_EQ(SceneID::GetSceneID(c.name).IntValue(), c.scene) << c.name.value_or("none");
  EXPECT_EQ(SceneID::Reserved_019.IntValue(), 19);
  EXPECT_EQ(SceneID::DebugPlay.IntValue(), 22);

  // Rows 3 and 6 now share a name. The duplicate raises no error; the search runs upwards and
  // stops at 3.
  SceneID::Original->Records[6]->FileName = "03_Home";
  EXPECT_EQ(SceneID::GetSceneID("03_Home"), SceneID::Home) << "the lowest value wins";
}

TEST_F(SystemCatalogue, AShortSceneTableAnswersWithItsInvalidRow) {
  // Rows 0 to 4 exist. The search still runs over the scene values, not over the rows, so scene 5
  // is compared by the invalid row's name and is the first to match "(none)".
  InstallScenes(5);
  EXPECT_EQ(SceneID::GetSceneID("04_SongSelect"), SceneID::SongSelect);
  EXPECT_EQ(SceneID::GetSceneID("05_Play"), SceneID::Invalid);
  EXPECT_EQ(SceneID::GetSceneID("(none)"), SceneID::Play) << "the first missing row reads the invalid row";
}

TEST_F(SystemCatalogue, ValidScenesInValueOrder) {
  const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 20, 21, 22};
  EXPECT_EQ(Numbers(SceneID::MakeValidScenes(false)), all);
  // Passing true drops the rows flagged IsEdit, 20 and 22, while 21 stays in spite of its file
  // name.
  EXPECT_EQ(Numbers(SceneID::MakeValidScenes(true)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 21}));
  // Row 1 loses its name after the sequence was made and before it is walked, and the walk gives
  // 11 numbers instead of 12. A caller that needs a fixed list has to copy the values out first.
  auto lazy = SceneID::MakeValidScenes(false);
  SceneID::Original->Records[1]->FileName.clear();
  EXPECT_EQ(Numbers(lazy).size(), all.size() - 1) << "the rows are read when the sequence is walked";
}

TEST_F(SystemCatalogue, SaveKindsByExtension) {
  auto table = std::make_shared<ID::SaveFileTypeRecords>();
  // The order of the pairs sets the kind: twd is row 0, twa row 1, wa row 2.
  for (auto [directory, extension] : {std::pair{"Default", "twd"}, std::pair{"Actor", "twa"},
                                      std::pair{"Conv", "wa"}, std::pair{"Any", ""}}) {
    auto row = std::make_shared<ID::SaveFileTypeRecord>();
    row->Directory = directory;
    row->Extension = extension;
    table->Records.push_back(row);
  }
  table->InvalidRecord = std::make_shared<ID::SaveFileTypeRecord>();
  ID::SaveFileTypeID::SetInfo(table, false);
  struct Case {
    const char* path;
    int kind;
  };
  const Case cases[] = {{"Localfiles/Actor/3.twa", 1}, {"Localfiles/Default/7.twd", 0},
                        {"Localfiles/Conv/2.wa", 2},   {"Localfiles/Other/1.txt", 3}};
  for (const Case& c : cases) EXPECT_EQ(ID::SaveFileTypeID::FindID(c.path).IntValue(), c.kind) << c.path;
  EXPECT_EQ(ID::SaveFileTypeID::ActorStatus.Directory(), "Actor");
  EXPECT_EQ(ID::SaveFileTypeID::ActorStatus.Extension(), "twa");

  // Without the fourth row no kind fits the .txt path, and the search answers Invalid.
  ID::SaveFileTypeID::Original->Records.pop_back();
  EXPECT_EQ(ID::SaveFileTypeID::FindID("Localfiles/Other/1.txt"), ID::SaveFileTypeID::Invalid);
  // The text twa ends in wa, so kinds 1 and 2 both fit and the order of the rows decides. The Conv
  // directory in the path has no say in it.
  EXPECT_EQ(ID::SaveFileTypeID::FindID("Localfiles/Conv/2.twa").IntValue(), 1) << "the lower kind first";
  // Count still gives 12 with three rows installed: it belongs to the type, not to the table.
  EXPECT_EQ(ID::SaveFileTypeID::Count(), 12);
  EXPECT_EQ(ID::SaveFileTypeID::ItemStatus.IntValue(), 11);
}

TEST_F(SystemCatalogue, DialogLayersVersionsAndTheEmptyDebugCatalogue) {
  auto table = std::make_shared<ID::CommonDialogRecords>();
  // Entry 5 alone receives a row. The two rows carry different layers, so the layer that comes
  // back tells which row was read: OK reads entry 5, while 9 and -1 end at the invalid row.
  table->ModifyRecordCount(ID::CommonDialogID::Count());
  table->Records[5] = std::make_shared<ID::CommonDialogRecord>();
  table->Records[5]->LayerID = ID::CommonLayerID::Header;
  table->InvalidRecord = std::make_shared<ID::CommonDialogRecord>();
  table->InvalidRecord->LayerID = ID::CommonLayerID::Containts;
  ID::CommonDialogID::SetInfo(table, false);
  EXPECT_EQ(ID::CommonDialogID::OK.LayerID(), ID::CommonLayerID::Header);
  EXPECT_EQ(ID::CommonDialogID(9).LayerID(), ID::CommonLayerID::Containts);
  EXPECT_EQ(ID::CommonDialogID(-1).LayerID(), ID::CommonLayerID::Containts);

  EXPECT_EQ(ID::VersionID::Mode().IntValue(), 0);
  EXPECT_EQ(ID::VersionID::Mode().EnumName(), "v1_00");
  EXPECT_EQ(ID::VersionMinorID::Mode().EnumName(), "v1_00a");
  EXPECT_EQ(ID::SaveFileLoadResultID::Create.IntValue(), 3);

  using ID::DebugCategoryID;
  EXPECT_EQ(DebugCategoryID::Count(), 0);
  EXPECT_TRUE(DebugCategoryID::MakeList().empty());
  EXPECT_EQ(DebugCategoryID(0).EnumName(), "Invalid (0)");
  EXPECT_EQ(DebugCategoryID::Parse("Any"), DebugCategoryID::Invalid);
  // A catalogue without values has no lowest entry to clamp to, so even 0 moves to -1, the number
  // of Invalid.
  DebugCategoryID d(0);
  d.Clamp();
  EXPECT_EQ(d.IntValue(), -1);
}

// Adds a running scene manager to the scene table. The table goes in after the base set-up and out
// before the base tear-down, so it exists only while the runtime does.
class ActiveScene : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    InstallScenes();
  }
  void TearDown() override {
    SceneID::Original.reset();
    RuntimeTest::TearDown();
  }
};

TEST_F(ActiveScene, TheActiveSceneIsFoundByItsName) {
  auto& scenes = engine::SceneManager::Get();
  // The active scene is linked to an ID by name alone, so the name given here has to equal the
  // FileName of row 3.
  scenes.SetActiveScene(scenes.CreateScene("03_Home"));
  EXPECT_EQ(SceneID::GetActiveSceneID(), SceneID::Home);
  EXPECT_TRUE(SceneID::IsScene(SceneID::Enum::Home));
  EXPECT_FALSE(SceneID::IsScene(SceneID::Enum::Title));
  EXPECT_FALSE(SceneID::IsScene(SceneID::Enum::Invalid));

  // The active scene is still "03_Home", but scene 3 has lost its row and is now compared as
  // "(none)".
  InstallScenes(3);
  EXPECT_FALSE(SceneID::IsScene(SceneID::Enum::Home)) << "a row beyond the table reads the invalid row";
  scenes.SetActiveScene(scenes.CreateScene("(none)"));
  // IsScene looks at the row of the scene it is asked about. Shop is 8, beyond the three rows, so
  // it reads the invalid row and matches.
  EXPECT_TRUE(SceneID::IsScene(SceneID::Enum::Shop));
}

}  // namespace
