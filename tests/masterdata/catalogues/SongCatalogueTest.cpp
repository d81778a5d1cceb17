// Songs: names, every address built from a song's key, the info assets and
// the display list.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/CueSheet.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/catalogues/SongKey.h"
#include "masterdata/id/AnyID.h"
#include "masterdata/id/CachedAssets.h"
#include "masterdata/id/IValsetIDSOOwner.h"
#include "masterdata/ids/SongRecord.h"
#include "masterdata/ids/SongTypeID.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestRuntime.h"

namespace {

using ID::DifficultID;
using ID::SongID;
using ID::SongInfo;

// Makes an info asset with everything but the name at its default. The name decides which song the
// asset belongs to: "u018" leads to value 118, and a name that is no song leads to -1.
std::shared_ptr<SongInfo> InfoFor(const std::string& name) {
  auto info = std::make_shared<SongInfo>();
  info->_enumName = name;
  return info;
}

// Fixture for tests that change the static state of the songs: the info assets, the display list,
// the records and the lookup of cached assets. All four are put back after each test, so the tests
// can run in any order.
class SongCatalogue : public ::testing::Test {
 protected:
  void TearDown() override {
    // Puts in an array of full length with null entries. An empty array would not do, as a song
    // whose number lies past the end of the array can neither be read nor be set.
    SongID::SongInfos(std::vector<std::shared_ptr<SongInfo>>(SongID::Count()));
    SongID::DisplayList({});
    SongID::Original.reset();
    // The lookup installed by the jacket test holds references to locals of that test. They are
    // gone by now, so it must not be called again.
    ID::CachedAssets::SetLookup(nullptr);
  }
  // Collects what is logged during the test, so that a test can tell an update ignored in silence
  // from one that is reported.
  engine::LogCapture log;
};

TEST_F(SongCatalogue, ValueNamesAndNumbers) {
  struct Case {
    const char* name;
    int number;
  };
  // Each letter starts its own block: t at 70, u at 100, e at 200 and p at 230, so p010 is 230 +
  // 10 = 240. Numbers without a song are called Reserved_ and the number. A number has one name
  // only: 119 is Reserved_119 and not u019, while 70 is t000 and not Reserved_070. Case matters,
  // so U000 is unknown.
  const Case cases[] = {{"Dummy", 0},   {"t000", 70},   {"t001", 71},         {"u000", 100}, {"u018", 118},
                        {"u019", -1},   {"Reserved_119", 119}, {"u030", 130}, {"u070", 170}, {"u071", -1},
                        {"e000", 200},  {"p000", 230},  {"p005", 235},        {"p010", 240}, {"p020", 250},
                        {"Reserved_001", 1}, {"Reserved_299", 299}, {"Reserved_070", -1}, {"U000", -1}};
  for (const Case& c : cases) EXPECT_EQ(SongID::Parse(c.name).IntValue(), c.number) << c.name;
  EXPECT_EQ(SongID::Count(), 300);
  EXPECT_EQ(SongID::Reserved_042.IntValue(), 42);
  EXPECT_EQ(SongID(100).ToString(), "[100] u000");
  EXPECT_EQ(SongID(300).ToString(), "[300] Invalid (300)");
  EXPECT_EQ(ID::SongTypeID::Pack.IntValue(), 2);
}

TEST_F(SongCatalogue, AddressesAndCueNamesOfASong) {
  const SongID u000 = SongID::u000;
  struct Case {
    std::string actual;
    const char* expected;
  };
  // No info asset is installed here, so GetJacketAddress has no flags to go by and gives the
  // shared jacket for every difficulty asked. Score and header addresses end in the difficulty
  // number, 2 for Hard and 3 for Awake. The preview adds a p to the song's key. The undefined song
  // -1 still gets an address, one with "Invalid (-1)" in it.
  const Case cases[] = {
      {u000.KeyPrefix(), "u000"},
      {u000.SongCueName(), "u000"},
      {u000.AudioAddress(), "u000/Audio"},
      {u000.JacketAddress(), "u000/Jacket"},
      {u000.PreviewAudioAddress(), "u000/AudioPreview"},
      {u000.GetScoreAddress(DifficultID::Hard), "u000/Score_2"},
      {u000.GetHeaderAddress(DifficultID::Hard), "u000/Header_2"},
      {u000.EditScoreDirectory(), "Assets/AAS/Songs/u000"},
      {u000.SongPreviewCueName(), "u000p"},
      {u000.AcbName(), "Music/Songs/u000.acb"},
      {u000.PreviewAcbName(), "Music/SongPreviews/u000p.acb"},
      {u000.PreviewAwbName(), "Music/SongPreviews/u000p.awb"},
      {SongID::t001.GetScoreAddress(DifficultID::Awake), "t001/Score_3"},
      {SongID::t001.GetJacketAddress(DifficultID::Awake), "t001/Jacket"},
      {SongID(-1).JacketAddress(), "Invalid (-1)/Jacket"},
      {SongID(-1).GetJacketAddress(DifficultID::Easy), "Invalid (-1)/Jacket"},
      {SongID::AudioAssetName() + SongID::JacketAssetName() + SongID::PreviewAssetName(), "AudioJacketAudioPreview"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST_F(SongCatalogue, ADifficultyWithAJacketOfItsOwnHasItsOwnAddress) {
  auto info = InfoFor("u000");
  // The flags are indexed by difficulty number, so the third one belongs to Hard.
  info->UniqueJacketExist = DifBool({false, false, true, false});
  // The address depends on the installed info, so this has to come first. With true the object
  // itself is kept and not a copy.
  SongID::u000.SetRecord(info, true);
  EXPECT_EQ(SongID::u000.GetJacketAddress(DifficultID::Hard), "u000/Jacket_2");
  EXPECT_EQ(SongID::u000.GetJacketAddress(DifficultID::Normal), "u000/Jacket");
  EXPECT_EQ(SongID::u000.GetJacketAddress(DifficultID(7)), "u000/Jacket") << "no flag beyond the four";
}

TEST_F(SongCatalogue, JacketsComeFromTheAssetCacheOnly) {
  auto common = std::make_shared<engine::Sprite>();
  auto hard = std::make_shared<engine::Sprite>();
  // Plays the part of the asset cache; null means not cached. The return type is spelled out
  // because the branches return a null pointer and sprite pointers, from which no common type
  // could be deduced.
  ID::CachedAssets::SetLookup([&](std::string_view address, const engine::TypeInfo& type) -> std::shared_ptr<engine::Object> {
    // Types are told apart by the address of their type object, so a request for another class
    // under the same address finds nothing.
    if (&type != &engine::Sprite::StaticType()) return nullptr;
    if (address == "u000/Jacket") return common;
    if (address == "u000/Jacket_2") return hard;
    return nullptr;
  });
  auto info = InfoFor("u000");
  info->UniqueJacketExist = DifBool({false, false, true, false});
  SongID::u000.SetRecord(info, true);
  EXPECT_EQ(SongID::u000.GetJacket(), common);
  // Hard has its flag set and asks for u000/Jacket_2; Easy below has none and asks for the shared
  // address.
  EXPECT_EQ(SongID::u000.GetJacket(DifficultID::Hard), hard);
  EXPECT_EQ(SongID::u000.GetJacket(DifficultID::Easy), common);
  EXPECT_EQ(SongID::u001.GetJacket(), nullptr) << "not cached: none, nothing loaded";
}

TEST_F(SongCatalogue, InfoLevelsAndSecrets) {
  struct LevelCase {
    int tenths;
    const char* text;
    float constant;
  };
  // Levels are stored in tenths. The text is the whole part, cut towards zero: 125 gives 12, and
  // -15 gives -1 and not -2. Exactly 0 means no level and shows as a dash, while 9 is a level and
  // shows as 0. The constant keeps the tenth, as in 12.5.
  const LevelCase levels[] = {{125, "12", 12.5f}, {9, "0", 0.9f}, {0, "-", 0.0f}, {100, "10", 10.0f}, {-15, "-1", -1.5f}};
  for (const LevelCase& c : levels) {
    SongInfo info;
    // Only Normal, index 1, gets the value, so reading the wrong difficulty would give a dash and
    // 0.
    info.Difficulty = DifInt({0, c.tenths, 0, 0});
    EXPECT_EQ(info.GetDifficultyText(DifficultID::Normal), c.text) << c.tenths;
    EXPECT_EQ(info.GetScoreConstant(DifficultID::Normal), c.constant) << c.tenths;
  }

  struct SecretCase {
    std::vector<bool> charts, secret;
    bool allSecret;
  };
  // Secret as a whole means that no difficulty with a chart is open. In the first row Hard is
  // marked secret without having a chart, which plays no part. A song without any chart counts as
  // all secret, since nothing contradicts it. In the last row the chart of Awake is open, so the
  // answer is false.
  const SecretCase secrets[] = {
      {{true, true, false, false}, {true, true, true, false}, true},
      {{true, true, false, false}, {true, false, true, false}, false},
      {{false, false, false, false}, {false, false, false, false}, true},
      {{false, false, false, true}, {false, false, false, true}, true},
      {{true, false, false, true}, {true, false, false, false}, false},
  };
  for (const SecretCase& c : secrets) {
    SongInfo info;
    info.ScoreExist = DifBool(c.charts);
    info.IsSecret = DifBool(c.secret);
    EXPECT_EQ(info.IsAllSecret(), c.allSecret);
  }
}

TEST_F(SongCatalogue, JacketFraming) {
  SongInfo info;
  // A new info comes with one framing entry, centred, unturned and at scale 1, so the shared
  // jacket can be framed without any setup.
  ASSERT_EQ(info.JacketClipInfo.size(), 1u);
  EXPECT_EQ(info.JacketClipInfo[0].Pivot, engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(info.JacketClipInfo[0].Angle, 0.0f);
  EXPECT_EQ(info.JacketClipInfo[0].Scale, 1.0f);

  info.UniqueJacketExist = DifBool({false, false, true, false});
  // A difficulty with its own jacket looks for the entry at its own number, here 2, while there is
  // only entry 0. It gets null and not the shared framing, so callers must check.
  EXPECT_EQ(info.GetJacketClipInfo(DifficultID::Hard), nullptr) << "its own jacket, but no framing entry of its own";
  EXPECT_EQ(info.GetJacketClipInfo(DifficultID::Easy), &info.JacketClipInfo[0]);
  info.JacketClipInfo.emplace_back(0.2f, 0.8f, 10.0f, 2.0f);
  // This is entry 2, the one for Hard, which is why a scale of 3 and not 2 is expected below.
  info.JacketClipInfo.emplace_back(0.1f, 0.9f, 20.0f, 3.0f);
  ASSERT_NE(info.GetJacketClipInfo(DifficultID::Hard), nullptr);
  // The pointer is fetched again because it points into the vector, and adding entries may have
  // moved them.
  EXPECT_EQ(info.GetJacketClipInfo(DifficultID::Hard)->Scale, 3.0f);
  // Without any entry even the shared jacket has no framing, and the result is null.
  info.JacketClipInfo.clear();
  EXPECT_EQ(info.GetJacketClipInfo(DifficultID::Easy), nullptr);
}

TEST_F(SongCatalogue, InfoContentWithFewerDifficultiesReadsTheMissingOnesAsUnset) {
  SongInfo info;
  info._enumName = "u005";
  // The lists under Difficulty, ScoreExist, IsSecret and UniqueJacketExist hold fewer than the
  // four difficulties. The missing places must read as 0 or false and not run past the end.
  auto j = engine::ParseJson(R"({
    "Difficulty": {"Value": [35]}, "ScoreExist": {"Value": [true]}, "IsSecret": {"Value": []},
    "UniqueJacketExist": {"Value": [false]}, "BackGroundSkinID": "CrossFade_01",
    "BackGroundPictures": ["NightSky", "TWstagebg_2"], "Illustrator": {"Value": ["A", "B", "C", "D"]},
    "JacketClipInfo": [{"Pivot": [0.25, 0.75], "Angle": 5, "Scale": 1.5}]})");
  engine::ReadFields(j, info, info.GetTypeInfo(), engine::SerializeContext::Default());
  EXPECT_EQ(info.SourceID(), SongID::u005);
  // 35 tenths, cut to the whole part. Awake is missing from the list, reads as 0 and so shows the
  // dash.
  EXPECT_EQ(info.GetDifficultyText(DifficultID::Easy), "3");
  EXPECT_EQ(info.GetDifficultyText(DifficultID::Awake), "-");
  EXPECT_FALSE(info.IsAllSecret()) << "Easy has a chart and is not secret";
  EXPECT_EQ(info.BackGroundSkinID, ID::BackGroundSkinID::CrossFade_01);
  // The first picture in the list is the primary one.
  EXPECT_EQ(info.PrimaryBackGround(), ID::BackGround2dID::Enum::NightSky);
  EXPECT_EQ(info.JacketClipInfo.at(0).Pivot, engine::Vector2(0.25f, 0.75f));
  EXPECT_EQ(info.Illustrator[3], "D");
  EXPECT_EQ(info.FirstUpdateDay, "2020/04/01") << "a missing key keeps the default";

  // With no picture at all, DayTown is the fallback.
  info.BackGroundPictures.clear();
  EXPECT_EQ(info.PrimaryBackGround(), ID::BackGround2dID::Enum::DayTown);
}

TEST_F(SongCatalogue, SetRecordStoresACopyOfASongInfo) {
  auto first = InfoFor("u001");
  // False asks for a copy, so that changes made while running stay off the asset; true, used
  // further down, stores the very object passed in.
  SongID::u001.SetRecord(first, false);
  ASSERT_NE(SongID::u001.SongInfo(), nullptr);
  EXPECT_NE(SongID::u001.SongInfo(), first) << "a run-time copy";
  SongID::u001.SongInfo()->Difficulty[0] = 50;
  EXPECT_EQ(first->Difficulty[0], 0) << "changes to the copy never reach the asset";

  auto second = InfoFor("u001");
  SongID::u001.SetRecord(second, true);
  EXPECT_EQ(SongID::u001.SongInfo(), second) << "the second asset replaces the first";
  // The array is indexed by song number, and u001 is 101.
  EXPECT_EQ(SongID::SongInfos()[101], second);

  // One number below and one above the range 0..299. Both give null and do not index the array.
  EXPECT_EQ(SongID(-1).SongInfo(), nullptr);
  EXPECT_EQ(SongID(300).SongInfo(), nullptr);
  EXPECT_EQ(SongID::u002.SongInfo(), nullptr) << "a song without an asset";
}

TEST_F(SongCatalogue, AnInfoAssetReachesItsSongKnowingOnlyTheAsset) {
  // As the start-up load hands on each asset of the label "ValsetIDSO".
  std::shared_ptr<IValsetIDSO> asset = InfoFor("u018");
  // Only the asset's interface is known here. Its ID type creates a value, first 0, and the next
  // line gives it the number that the asset's name stands for, 118. This has to happen before
  // SetRecord, which is told the song by that number.
  ID::AnyID owner = asset->IDType().Create(0);
  owner.IntValue(asset->IntValue());
  // Asks the ID type for the operations of an owner of such assets. The result is a pointer that
  // has to be checked before use.
  const auto* ops = owner.Ops<ID::iface::IValsetIDSOOwner>();
  ASSERT_NE(ops, nullptr);
  ops->SetRecord(owner.IntValue(), asset, false);
  ASSERT_NE(SongID::u018.SongInfo(), nullptr);
  // The last argument was false, so the song holds a copy, which still names the same song.
  EXPECT_NE(SongID::u018.SongInfo(), asset);
  EXPECT_EQ(SongID::u018.SongInfo()->SourceID(), SongID::u018);
}

// A subclass of the song info counts as another class.
class SpecialSongInfo : public SongInfo {
  // Gives the subclass a type of its own. SetRecord goes by the exact type, so deriving from
  // SongInfo is not enough to be accepted.
  TW_TYPE(SpecialSongInfo, SongInfo)
};

TEST_F(SongCatalogue, SetRecordIgnoresOtherClassesAndUndefinedValues) {
  auto special = std::make_shared<SpecialSongInfo>();
  special->_enumName = "u003";
  SongID::u003.SetRecord(special, true);
  EXPECT_EQ(SongID::u003.SongInfo(), nullptr);
  // Another class is passed over without a word, whereas an undefined song, tried next, is logged.
  EXPECT_TRUE(log.Entries().empty());

  // u999 is no song, so the asset has the value -1, the same as the ID it is set on.
  SongID(-1).SetRecord(InfoFor("u999"), false);
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            std::vector<std::string>{"ID.SongInfo \"u999\" (value -1) is not installed: it names no song"})
      << "the log names the asset and its value";
  for (const auto& info : SongID::SongInfos()) EXPECT_EQ(info, nullptr);

  // A replaced, shorter info array bounds every lookup by its own length.
  SongID::SongInfos(std::vector<std::shared_ptr<SongInfo>>(10));
  EXPECT_EQ(SongID::u000.SongInfo(), nullptr);
  // 100 lies outside the array of 10, so the info is dropped and the array does not grow.
  SongID::u000.SetRecord(InfoFor("u000"), false);
  EXPECT_EQ(SongID::SongInfos().size(), 10u);
}

TEST_F(SongCatalogue, TheDisplayListHoldsReleasedSongsInValueOrder) {
  auto table = std::make_shared<ID::SongRecords>();
  table->ModifyRecordCount(SongID::Count());
  // Each song needs a row of its own; with one shared row, releasing a song would release them
  // all.
  for (auto& row : table->Records) row = std::make_shared<ID::SongRecord>();
  for (auto& row : table->Records) row->ReleaseStateID = ID::ContentStateID::Develop;
  table->Records[250]->ReleaseStateID = ID::ContentStateID::Release;
  // The keys would put 250 before 101. The list must ignore them and follow the song numbers.
  table->Records[250]->OrderIndex = -5;
  table->Records[101]->ReleaseStateID = ID::ContentStateID::Release;
  table->Records[101]->OrderIndex = 99;
  table->InvalidRecord = std::make_shared<ID::SongRecord>();
  SongID::SetInfo(table, false);
  // Reads the installed records, so SetInfo has to come first.
  SongID::MakeDisplayList();
  EXPECT_EQ(SongID::DisplayList(), (std::vector<SongID>{SongID::u001, SongID::p020})) << "OrderIndex plays no part";

  // Changes the record only. The display list is a stored result, and whoever changes a state must
  // make the list again.
  SongID::Original->Records[42]->ReleaseStateID = ID::ContentStateID::Release;
  EXPECT_EQ(SongID::DisplayList().size(), 2u) << "the list stays until it is made again";
  SongID::MakeDisplayList();
  EXPECT_EQ(SongID::DisplayList(), (std::vector<SongID>{SongID::Reserved_042, SongID::u001, SongID::p020}));
}

TEST_F(SongCatalogue, SongKeys) {
  // Two flags are given and the rest is filled up with false, so a key has four flags whatever it
  // was built from.
  ID::SongKey key(SongID(100), {true, false});
  EXPECT_EQ(key.Difficulty.Value, (std::vector<bool>{true, false, false, false}));
  // Every flag is followed by a comma, the last one too.
  EXPECT_EQ(key.ToString(), "[100] u000 True,False,False,False,");
  ID::SongKey empty;
  EXPECT_EQ(empty.SongID, SongID::Dummy);
  EXPECT_EQ(empty.Difficulty.Value, (std::vector<bool>(4, false)));

  ID::SongKey read;
  // In content the song is given by its name, not its number.
  engine::ReadJson(engine::ParseJson(R"({"SongID": "p005", "Difficulty": {"Value": [false, true, true, false]}})"),
                   read, engine::SerializeContext::Default());
  EXPECT_EQ(read.SongID, SongID::p005);
  EXPECT_EQ(read.ToString(), "[235] p005 False,True,True,False,");
}

// The tests below use the current asset store and step the sound loading, so they run on the
// runtime fixture and not on SongCatalogue.
class SongWithRuntime : public tw::test::RuntimeTest {};

TEST_F(SongWithRuntime, AuthoringPathsLieUnderTheEditorsChartFolderOfTheContentInUse) {
  tw::test::TempContent content;
  // The catalogue file has to be there before the folder is opened. It may be empty, as the paths
  // are only put together and no asset is read.
  content.Write("catalog.json", R"({"assets": [], "resources": [], "scenes": []})");
  ASSERT_TRUE(engine::AssetStore::Current()->Open(content.Dir()));
  const std::string root = content.Dir();
  // The chart folder is a sibling of the content folder. The ".." stays in the path as written, so
  // comparing it with a tidied path as text would fail.
  EXPECT_EQ(SongID::u000.GetScorePath(DifficultID::Hard), root + "/../Songs/u000/Score_2.json");
  EXPECT_EQ(SongID::u000.GetEditScorePath(DifficultID::Hard), root + "/../Songs/u000/Score_2_Edit.json");
  EXPECT_EQ(SongID::u000.GetHeaderPath(DifficultID::Easy), root + "/../Songs/u000/Header_0.json");
}

TEST_F(SongWithRuntime, TheSongsSheetIsRegisteredUnderItsPrefixedName) {
  tw::test::TempContent sounds;
  // The file lies under WU0/, the prefix that the registered name and the file name of the sheet
  // both carry.
  sounds.Write("WU0/Music/Songs/u000.acb", R"({"cues": [{"id": 0, "name": "u000"}]})");
  // Has to be set before the sheet is added, so that its file is looked for in the temporary
  // folder.
  engine::SoundSystem::Get().SetFileRoot(sounds.Dir());
  std::shared_ptr<engine::CueSheet> sheet = SongID::u000.AddSongCueSheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->Name(), "WU0/u000");
  EXPECT_EQ(sheet->AcbFile(), "WU0/Music/Songs/u000.acb");
  EXPECT_EQ(sheet->AwbFile(), "");
  // The sheet is returned at once but checked for readiness only after these steps, so a caller
  // must not count on it straight away.
  Step(2);
  EXPECT_TRUE(sheet->IsReady()) << sheet->ErrorText();
  EXPECT_EQ(engine::SoundSystem::Get().GetCueSheet("WU0/u000"), sheet);
  // The first sheet is still held here, so a different address really means a new object. Callers
  // that need a single sheet should keep the one they got.
  EXPECT_NE(SongID::u000.AddSongCueSheet(), sheet) << "each call registers again";
}

}  // namespace

// Stands outside the unnamed namespace, whose names can still be used in this file. The body is
// empty because the subclass declares no fields of its own.
TW_DEFINE_TYPE(SpecialSongInfo, "Test.SpecialSongInfo") {}
