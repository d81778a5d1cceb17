// The resource-record set and the master-data start-up load, on small content
// folders of the tests' own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/id/IDExtensionsLoad.h"
#include "masterdata/id/MasterDataStartup.h"
#include "masterdata/id/ResourceRecords.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/DifficultRecord.h"
#include "masterdata/ids/RankID.h"
#include "masterdata/ids/RankRecord.h"
#include "masterdata/ids/SongID.h"
#include "masterdata/ids/SongRecord.h"
#include "masterdata/settings/ResultSO.h"
#include "masterdata/settings/ScoreSO.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestRuntime.h"

namespace {

using ID::IDExtensions::Load;

// The three tables the fixtures name, and everything they install, put back.
void ForgetMasterData() {
  ID::SongID::Original.reset();
  ID::RankID::Original.reset();
  ID::DifficultID::Original.reset();
  // Gives every song an empty place. The list keeps one entry per defined song, so it is replaced
  // by one of full length holding null pointers, not by an empty list.
  ID::SongID::SongInfos(std::vector<std::shared_ptr<ID::SongInfo>>(ID::SongID::Count()));
  ID::SongID::DisplayList({});
  // The settings objects are static instances too. Destroying them at once keeps values loaded by
  // one test from being seen in the next.
  engine::Object::DestroyImmediate(SO::ScoreSO::Ins());
  engine::Object::DestroyImmediate(SO::ResultSO::Ins());
}

// Each test gets a content folder of its own: SetUp writes the asset files, Open writes a catalog
// over them, and the test then starts a load. Master data is held in statics, so it is cleared
// both before a test, against leftovers of others, and after it. That clearing destroys engine
// objects, so it runs after the base SetUp and before the base TearDown.
class StartupLoad : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    ForgetMasterData();
    // Row 0 names no release state and row 1 is reserved. The display list is later expected to
    // hold songs 0 and 2, so a song with the default state is shown.
    content.Write("T/Songs.asset.json", R"({"Records": [{"Title": "Zero"}, {"ReleaseStateID": "Reserved"},
      {"Title": "Two", "ReleaseStateID": "Release"}], "InvalidRecord": {"Title": "?", "ReleaseStateID": "Reserved"}})");
    // This table has two rows and no invalid row, so a rank beyond index 1 reads a default record.
    content.Write("T/Ranks.asset.json", R"({"Records": [{"Border": 0}, {"Border": 500000}]})");
    content.Write("T/Difficulties.asset.json", R"({"Records": [{}, {}, {}, {}]})");
    content.Write("Songs/u000.asset.json", R"({"_enumName": "u000", "Illustrator": {"Value": ["Ann"]}})");
    // No song is named u999, so this asset can be found and delivered but not installed.
    content.Write("Songs/u999.asset.json", R"({"_enumName": "u999"})");
    content.Write("Settings/ScoreSO.asset.json", R"({"GridResolution": 480})");
    content.Write("Settings/ResultSO.asset.json", R"({"PerfectScore": 900000})");
    content.Write("Settings/Notes.txt", "not a settings asset");
  }
  void TearDown() override {
    ForgetMasterData();
    RuntimeTest::TearDown();
  }

  // A catalog whose record set is the given JSON (no set when empty).
  void Open(const std::string& recordSet) {
    // The file is written even for an empty string. What makes the set missing is that the catalog
    // below then has no resource entry for it.
    content.Write("ID/ResourceRecords.asset.json", recordSet);
    std::string resources =
        recordSet.empty()
            ? ""
            : R"({"path": "ID/ResourceRecords", "file": "ID/ResourceRecords.asset.json", "type": "ID.ResourceRecords"})";
    // The tables are found by address, as the record set names them. The per-value assets and the
    // settings are grouped by the labels "ValsetIDSO" and "SO"; the text file carries "SO" as
    // well, so that the settings phase meets an asset of the wrong type.
    content.Write("catalog.json", R"({"assets": [
      {"address": "T/Songs", "file": "T/Songs.asset.json", "type": "ID.SongRecords"},
      {"address": "T/Ranks", "file": "T/Ranks.asset.json", "type": "ID.RankRecords"},
      {"address": "T/Difficulties", "file": "T/Difficulties.asset.json", "type": "ID.DifficultRecords"},
      {"address": "u000/Info", "file": "Songs/u000.asset.json", "type": "ID.SongInfo", "labels": ["ValsetIDSO"]},
      {"address": "u999/Info", "file": "Songs/u999.asset.json", "type": "ID.SongInfo", "labels": ["ValsetIDSO"]},
      {"address": "Settings/ScoreSO", "file": "Settings/ScoreSO.asset.json", "type": "SO.ScoreSO", "labels": ["SO"]},
      {"address": "Settings/Notes", "file": "Settings/Notes.txt", "type": "TextAsset", "labels": ["SO"]},
      {"address": "Settings/ResultSO", "file": "Settings/ResultSO.asset.json", "type": "SO.ResultSO", "labels": ["SO"]}
    ], "resources": [)" + resources + R"(], "scenes": []})");
    ASSERT_TRUE(engine::AssetStore::Current()->Open(content.Dir()));
  }

  // Runs the load on a behaviour until it ends.
  std::shared_ptr<ID::MasterDataReport> RunLoad(std::function<void()> act = {}) {
    // The report is shared with the coroutine, which fills it in over several frames while this
    // function holds on to it to return it.
    auto report = std::make_shared<ID::MasterDataReport>();
    auto* host = engine::GameObject::Create("Loader")->AddComponent<engine::Behaviour>();
    engine::Coroutine c = host->StartCoroutine(Load(false, std::move(act), report));
    // The handle expires when the coroutine ends. The limit of ten steps turns a load that never
    // ends into a failed check instead of a test that hangs.
    for (int i = 0; i < 10 && !c.expired(); ++i) Step();
    EXPECT_TRUE(c.expired()) << "the load ends within a few frames";
    return report;
  }

  tw::test::TempContent content;
};

// Each field holds the address of a table in the catalog. Only three of the set's fields are
// named; the others stay empty and are reported as missing.
const char* kFullSet = R"({"SongRecords": "T/Songs", "RankRecords": "T/Ranks", "DifficultRecords": "T/Difficulties"})";

TEST_F(StartupLoad, EveryFieldOfTheSetIsInstalledAsACopyInFieldOrder) {
  Open(kFullSet);
  std::optional<ID::ResourceRecords::InstallResult> result = ID::ResourceRecords::LoadResources();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->installed, 3);
  // The expected list is worked out from Entries(), so it stays right when a field is added to the
  // set, and it also fixes the order of the result.
  std::vector<std::string> missing;
  for (const auto& entry : ID::ResourceRecords::Entries())
    if (std::string(entry.field) != "SongRecords" && std::string(entry.field) != "RankRecords" &&
        std::string(entry.field) != "DifficultRecords")
      missing.emplace_back(entry.field);
  EXPECT_EQ(result->missing, missing) << "every other field, in declaration order";
  EXPECT_EQ(ID::SongID(2).Title(), "Two");
  EXPECT_EQ(ID::SongID(7).Title(), "?") << "beyond the rows: the invalid row";
  EXPECT_EQ(ID::RankID::A.Border(), 0) << "a row the table does not have";
  EXPECT_EQ(ID::RankID(1).Border(), 500000);

  // The installed table is a copy: changing it leaves the loaded asset alone.
  std::const_pointer_cast<ID::SongRecord>(ID::SongID::Records()[2])->Title = "Changed";
  auto loaded = engine::AssetStore::Current()->LoadNow("T/Songs", ID::SongRecords::StaticType(), "");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<ID::SongRecords>(loaded)->Records[2]->Title, "Two");

  // Every field is named after the ID type it is installed into.
  for (const auto& entry : ID::ResourceRecords::Entries()) {
    EXPECT_TRUE(entry.idType().HasRecordTable()) << entry.field;
    EXPECT_EQ(entry.field, entry.idType().Stem() + "Records");
  }
}

TEST_F(StartupLoad, AnEmptyFieldIsLoggedAndTheOthersAreInstalled) {
  Open(R"({"SongRecords": "T/Songs", "RankRecords": "T/Ranks", "DifficultRecords": null})");
  // A table is put in place beforehand to show that an empty field leaves it alone and does not
  // clear it. With true, SetInfo keeps this very object, so comparing pointers at the end is
  // enough.
  auto earlier = std::make_shared<ID::DifficultRecords>();
  ID::DifficultID::SetInfo(earlier, true);
  auto result = ID::ResourceRecords::LoadResources();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->installed, 2);
  auto infos = log->Texts(engine::LogLevel::Info);
  EXPECT_NE(std::find(infos.begin(), infos.end(), "ID.DifficultRecord is null."), infos.end());
  EXPECT_EQ(ID::DifficultID::Original, earlier) << "the type keeps its earlier table";
  EXPECT_EQ(ID::SongID(0).Title(), "Zero");
  EXPECT_TRUE(log->Texts(engine::LogLevel::Error).empty());
}

TEST_F(StartupLoad, AMissingRecordSetStopsTheLoadWithAnError) {
  Open("");
  bool acted = false;
  auto report = RunLoad([&] { acted = true; });
  EXPECT_FALSE(report->recordSetFound);
  EXPECT_FALSE(report->Succeeded());
  EXPECT_FALSE(acted) << "nothing runs on absent tables";
  EXPECT_EQ(ID::SongID::Original, nullptr);
  EXPECT_EQ(ID::SongID::u000.SongInfo(), nullptr) << "the later phases do not run";
  // 768 is the value in use when no settings asset is installed. The fixture's asset says 480, so
  // this shows that the settings phase did not run either.
  EXPECT_EQ(SO::ScoreSO::sGridResolution(), 768);
  auto errors = log->Texts(engine::LogLevel::Error);
  // Must stop the test when the list is empty, because back() on an empty vector is undefined.
  // Only the last error is compared, which leaves room for earlier ones.
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("the resource-record set is missing"), std::string::npos) << errors.back();
}

TEST_F(StartupLoad, TheWholeLoadInstallsTablesPerValueAssetsAndSettings) {
  Open(kFullSet);
  int acted = 0;
  bool settingsBeforeAct = false;
  // The action notes the grid resolution at the moment it runs. A check after the load could not
  // tell whether the settings came before the action or after it.
  auto report = RunLoad([&] {
    ++acted;
    settingsBeforeAct = SO::ScoreSO::sGridResolution() == 480;
  });
  EXPECT_TRUE(report->Succeeded());
  EXPECT_EQ(acted, 1);
  EXPECT_TRUE(settingsBeforeAct) << "the action runs after the settings are installed";

  // The display list is built from the fresh song table: rows 0 and 2 are released.
  EXPECT_EQ(ID::SongID::DisplayList(), (std::vector<ID::SongID>{ID::SongID(0), ID::SongID(2)}));
  EXPECT_EQ(report->displaySongs, 2);

  // The song owns a copy of its info asset; the asset naming no song is refused with its name.
  std::shared_ptr<ID::SongInfo> info = ID::SongID::u000.SongInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Illustrator.Value[0], "Ann");
  // Asks the store for the asset again to compare it with the song's own object. The pointers must
  // differ, and the edit of the song's info must not reach the asset, which also covers the nested
  // Illustrator list.
  auto delivered = std::dynamic_pointer_cast<ID::SongInfo>(
      engine::AssetStore::Current()->LoadNow("u000/Info", ID::SongInfo::StaticType(), ""));
  ASSERT_NE(delivered, nullptr);
  EXPECT_NE(delivered, info);
  info->Illustrator.Value[0] = "Changed";
  EXPECT_EQ(delivered->Illustrator.Value[0], "Ann");
  // This counts assets handed to an owner, not assets installed: u000 and u999 make 2, although
  // only u000 ends up on a song.
  EXPECT_EQ(report->valsetAssets, 2) << "both reached their owner, which refused one";
  auto infos = log->Texts(engine::LogLevel::Info);
  EXPECT_NE(std::find(infos.begin(), infos.end(), "ID.SongInfo \"u999\" (value -1) is not installed: it names no song"),
            infos.end());

  // Each settings class holds a copy of its own asset; the text asset under "SO" is skipped.
  EXPECT_EQ(SO::ScoreSO::sGridResolution(), 480);
  EXPECT_EQ(SO::ResultSO::Ins()->PerfectScore, 900000);
  // Three assets carry the label "SO": two are installed, and the text file is counted as skipped
  // without making the load fail.
  EXPECT_EQ(report->settingsAssets, 2);
  EXPECT_EQ(report->settingsSkipped, 1);
  EXPECT_NE(std::find(infos.begin(), infos.end(), "SO Instance Missing. Settings/Notes is skipped."), infos.end());

  // One summary line says what was installed.
  EXPECT_NE(std::find(infos.begin(), infos.end(), report->Summary()), infos.end());
  // rfind with position 0 can match only at the start, so this tests a prefix. The total after
  // "of" is left open.
  EXPECT_EQ(report->Summary().rfind("Master data: 3 of ", 0), 0u) << report->Summary();
  EXPECT_NE(report->Summary().find("2 songs on display, 2 per-value assets, 2 settings assets (1 skipped)"),
            std::string::npos)
      << report->Summary();
}

// Run takes the load to its end before it returns, so the report can be checked at once and no
// frames are stepped here.
TEST_F(StartupLoad, TheStartUpRunsTheLoadToItsEnd) {
  Open(kFullSet);
  ID::MasterDataReport report = ID::MasterDataStartup::Run(*runtime);
  EXPECT_TRUE(report.Succeeded());
  EXPECT_EQ(SO::ResultSO::Ins()->PerfectScore, 900000);

  // Opens the same folder again, now without a record set. Nothing in this test clears the first
  // run's tables, so success is judged by what this run finds and not by what is still installed.
  Open("");
  report = ID::MasterDataStartup::Run(*runtime);
  EXPECT_FALSE(report.Succeeded());
}

}  // namespace
