// Settings assets: defaults until an authored asset is installed as a copy;
// the destroy hook forgets only the installed object.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "masterdata/settings/EditorSO.h"
#include "masterdata/settings/GaugeSO.h"
#include "masterdata/settings/JudgePillerParams.h"
#include "masterdata/settings/LaneSO.h"
#include "masterdata/settings/NoteSO.h"
#include "masterdata/settings/ResultSO.h"
#include "masterdata/settings/SaveSO.h"
#include "masterdata/settings/ScoreSO.h"
#include "masterdata/settings/TouchSO.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestRuntime.h"

namespace {

// Puts every settings class back to its defaults.
void ForgetAll() {
  // Ins() builds a default object when none is installed, so there is something to destroy in
  // either case, and the next Ins() starts from defaults. A test that installs a class not listed
  // here must destroy it itself, as the hook test does with HookedSO.
  engine::Object::DestroyImmediate(SO::ScoreSO::Ins());
  engine::Object::DestroyImmediate(SO::LaneSO::Ins());
  engine::Object::DestroyImmediate(SO::EditorSO::Ins());
  engine::Object::DestroyImmediate(SO::ResultSO::Ins());
}

class SettingsAsset : public ::testing::Test {
 protected:
  // Clearing before as well as after a test keeps it independent of whatever ran earlier in the
  // same process.
  void SetUp() override { ForgetAll(); }
  void TearDown() override { ForgetAll(); }
  // gtest builds a new fixture for each test, so the captured messages are those of one test only.
  engine::LogCapture log;
};

TEST_F(SettingsAsset, InsGivesTheConstructorDefaultsBeforeAnyInstall) {
  EXPECT_EQ(SO::ScoreSO::Ins(), SO::ScoreSO::Ins()) << "one object, kept";
  EXPECT_EQ(SO::ScoreSO::sGridResolution(), 768);
  EXPECT_EQ(SO::ScoreSO::sGridResolutionF(), 768.0f);
  EXPECT_EQ(SO::ScoreSO::sWidthResolution(), 864);
  EXPECT_EQ(SO::ScoreSO::sWidthResolutionF(), 864.0f);
  // The beat interval follows the grid resolution: 768 by default, and 480 once an asset with that
  // resolution is installed.
  EXPECT_EQ(SO::ScoreSO::BeatInterval(), 768);
  EXPECT_EQ(SO::ScoreSO::Ins()->ScoreSuffix, ".json");
  EXPECT_EQ(SO::ResultSO::Ins()->PerfectScore, 1000000);
  EXPECT_EQ(SO::SaveSO::Ins()->_suffix, ".twp");
  EXPECT_EQ(SO::SaveSO::Ins()->_binarySuffix, ".twpb");
  EXPECT_EQ(SO::SaveSO::FileKey, "key");
  EXPECT_EQ(SO::TouchSO::Ins()->ClickFingerID, 100000000);
  EXPECT_EQ(SO::EditorSO::Ins()->EditScorePath, "../Songs");
  // The parentheses around the vector are needed because the macro would otherwise split its
  // argument at the commas inside the braces.
  EXPECT_EQ(SO::EditorSO::Ins()->DispLaneVGrid, (std::vector<int>{288, 864, 288}));
  EXPECT_EQ(SO::LaneSO::Ins()->CameraTag, "LaneCamera");
  EXPECT_EQ(SO::LaneSO::Ins()->CameraOrigin, engine::Vector3(0, 150, -131));
}

TEST_F(SettingsAsset, InitializeInstallsARunTimeCopy) {
  auto authored = std::make_shared<SO::ScoreSO>();
  authored->SetName("ScoreSO");
  authored->GridResolution = 480;
  // The asset is both the receiver and the argument. The receiver fixes the settings class; the
  // argument is the object that gets copied.
  authored->Initialize(authored);

  SO::ScoreSO* installed = SO::ScoreSO::Ins();
  EXPECT_NE(installed, authored.get()) << "a copy, not the asset";
  EXPECT_EQ(SO::ScoreSO::sGridResolution(), 480);
  EXPECT_EQ(SO::ScoreSO::BeatInterval(), 480);
  installed->GridResolution = 960;
  EXPECT_EQ(authored->GridResolution, 480) << "changes to the copy never reach the asset";
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(SettingsAsset, AnAssetOfAnotherClassIsLoggedAndThePreviousObjectStays) {
  auto authored = std::make_shared<SO::ScoreSO>();
  authored->GridResolution = 480;
  authored->Initialize(authored);
  SO::ScoreSO* before = SO::ScoreSO::Ins();

  auto other = std::make_shared<SO::ResultSO>();
  // The name is set because the expected error message begins with it.
  other->SetName("ResultSO");
  // A ScoreSO receiver is given a ResultSO, so the cast to its own class fails. The failure is
  // logged, not thrown, and the earlier copy remains current.
  authored->Initialize(other);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"ResultSO can't cast TClass."});
  EXPECT_EQ(SO::ScoreSO::Ins(), before);
  EXPECT_EQ(SO::ScoreSO::sGridResolution(), 480);
}

// A settings class that records what its hook saw.
class HookedSO : public SO::SingletonScriptableObjectAAS<HookedSO> {
  TW_TYPE(HookedSO, SO::SingletonScriptableObjectAAS<HookedSO>)
 public:
  HookedSO() = default;
  HookedSO(const HookedSO&) = default;
  using SO::SingletonScriptableObject<HookedSO>::Initialize;
  // Declaring this overload hides the inherited ones, and the using declaration above keeps the
  // shared pointer form callable. The recorded pointers are not owned and are only good while the
  // object they name exists.
  void Initialize(HookedSO* data) override { seen.push_back(data); }
  // Static, because the hook may run on an object other than the one the test holds; the test has
  // to clear it before counting.
  static inline std::vector<HookedSO*> seen;
  int Level = 1;
};

TEST_F(SettingsAsset, TheHookRunsAfterEveryInstallWithTheCurrentObject) {
  HookedSO::seen.clear();
  auto asset = std::make_shared<HookedSO>();
  // The cast fails and nothing is installed, yet the hook still runs. It receives null and not the
  // default object that Ins() would build.
  asset->Initialize(std::make_shared<SO::ResultSO>());
  ASSERT_EQ(HookedSO::seen.size(), 1u);
  EXPECT_EQ(HookedSO::seen[0], nullptr) << "nothing was ever installed";

  // Changed after the failed attempt and before the good one, so a Level of 4 shows that the copy
  // is taken at install time.
  asset->Level = 4;
  asset->Initialize(asset);
  ASSERT_EQ(HookedSO::seen.size(), 2u);
  EXPECT_EQ(HookedSO::seen[1], HookedSO::Ins());
  EXPECT_EQ(HookedSO::Ins()->Level, 4);

  asset->Initialize(std::make_shared<SO::ResultSO>());
  ASSERT_EQ(HookedSO::seen.size(), 3u);
  EXPECT_EQ(HookedSO::seen[2], HookedSO::Ins()) << "the previous object after a failed install";
  // ForgetAll does not cover HookedSO, so the test removes its own installed object.
  engine::Object::DestroyImmediate(HookedSO::Ins());
}

TEST_F(SettingsAsset, DestroyingAnotherObjectOfTheClassKeepsTheInstalledOne) {
  auto authored = std::make_shared<SO::ScoreSO>();
  authored->GridResolution = 480;
  authored->Initialize(authored);
  SO::ScoreSO* installed = SO::ScoreSO::Ins();

  // The shared pointer still owns the memory, so IsAlive can be asked afterwards: destroying
  // changes the object's state and does not free it here.
  engine::Object::DestroyImmediate(authored.get());
  EXPECT_FALSE(authored->IsAlive());
  EXPECT_EQ(SO::ScoreSO::Ins(), installed);
  EXPECT_EQ(SO::ScoreSO::sGridResolution(), 480);

  // An object that was never installed, living on the stack; destroying it must leave the current
  // one alone too.
  SO::ScoreSO spare;
  engine::Object::DestroyImmediate(&spare);
  EXPECT_EQ(SO::ScoreSO::Ins(), installed);

  // After this the test goes back through Ins() and no longer uses the old pointer.
  engine::Object::DestroyImmediate(installed);
  EXPECT_EQ(SO::ScoreSO::sGridResolution(), 768) << "destroying the installed object starts again from defaults";
  EXPECT_TRUE(SO::ScoreSO::Ins()->IsAlive());
}

TEST_F(SettingsAsset, EditorSettingsKeepTheBaseHook) {
  auto authored = std::make_shared<SO::EditorSO>();
  authored->EditScorePath = "../Charts";
  authored->Initialize(authored);
  EXPECT_EQ(SO::EditorSO::Ins()->EditScorePath, "../Charts");
}

TEST_F(SettingsAsset, EachClassHasItsOwnCurrentObject) {
  auto lanes = std::make_shared<SO::LaneSO>();
  lanes->Height = 80;
  auto score = std::make_shared<SO::ScoreSO>();
  score->WidthResolution = 432;
  // Both classes are installed before either is checked, so a current object shared between them
  // would show up as a lost value.
  lanes->Initialize(lanes);
  score->Initialize(score);
  EXPECT_EQ(SO::LaneSO::Ins()->Height, 80.0f);
  EXPECT_EQ(SO::ScoreSO::sWidthResolution(), 432);
  EXPECT_EQ(SO::JudgePillerParams::Ins()->GetTypeInfo().FullName(), "SO.JudgePillerParams");
}

// Settings as the start-up load meets them: data assets of the label "SO".
class SettingsFromContent : public tw::test::RuntimeTest {
 protected:
  // The content files must be written before Open reads the catalogue, and the settings are
  // cleared so that no earlier install hides what the files deliver.
  void SetUp() override {
    RuntimeTest::SetUp();
    ForgetAll();
    // One type is written with its namespace and the other without; both spellings have to resolve
    // to a settings class.
    content.Write("catalog.json", R"({"assets": [
      {"address": "Settings/LaneSO", "file": "Settings/LaneSO.asset.json", "type": "SO.LaneSO", "labels": ["SO"]},
      {"address": "Settings/ScoreSO", "file": "Settings/ScoreSO.asset.json", "type": "ScoreSO", "labels": ["SO"]}
    ], "resources": [], "scenes": []})");
    // Leaves out most fields on purpose; the test checks that those, such as FlickWidth, keep
    // their defaults.
    content.Write("Settings/LaneSO.asset.json", R"({
      "OriginalTapWidth": 200, "VanishPointVertical": {"Min": 1.0, "Max": 1.5},
      "OriginalFrustumHeightCurve": [{"time": 1.333, "value": 260}, {"time": 1.777, "value": 210}],
      "CameraOrigin": [0, 120, -100]})");
    content.Write("Settings/ScoreSO.asset.json", R"({"GridResolution": 960})");
    ASSERT_TRUE(engine::AssetStore::Current()->Open(content.Dir()));
  }
  // Settings are destroyed while the runtime is still up, the reverse of the order in SetUp.
  void TearDown() override {
    ForgetAll();
    RuntimeTest::TearDown();
  }
  tw::test::TempContent content;
};

TEST_F(SettingsFromContent, AuthoredFieldsOverrideDefaultsAndMissingOnesKeepThem) {
  auto handle = engine::Assets::LoadLabelAsync<engine::Asset>("SO");
  // Advances the runtime so that the asynchronous load can finish before its result is read.
  Step();
  ASSERT_EQ(handle.Result().size(), 2u);
  for (const auto& asset : handle.Result()) {
    // The label load returns plain assets; the cast finds the interface through which each one
    // installs itself without its class being named.
    auto* iso = dynamic_cast<SO::ISO*>(asset.get());
    ASSERT_NE(iso, nullptr) << asset->Name();
    iso->Initialize(asset);
  }
  // Releasing here is fine for the checks below because Initialize installed copies, which do not
  // depend on the loaded assets.
  handle.Release();

  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  EXPECT_EQ(lanes.OriginalTapWidth, 200.0f);
  EXPECT_EQ(lanes.VanishPointVertical, RangeF(1.0f, 1.5f));
  EXPECT_EQ(lanes.CameraOrigin, engine::Vector3(0, 120, -100));
  EXPECT_EQ(lanes.SecuredFrustumHeightCurve().Length(), 2);
  // 1.333 is the time of the first authored key, so the curve must give exactly that key's value.
  EXPECT_FLOAT_EQ(lanes.SecuredFrustumHeightCurve().Evaluate(1.333f), 260.0f);
  EXPECT_EQ(lanes.FlickWidth, 15.0f) << "a missing key keeps the default";
  EXPECT_EQ(lanes.VanishPointAspectRatio, RangeF(1.333f, 1.777f));
  EXPECT_EQ(SO::ScoreSO::sGridResolution(), 960);
  EXPECT_EQ(SO::ScoreSO::sWidthResolution(), 864);
  EXPECT_TRUE(log->Texts(engine::LogLevel::Error).empty());
}

}  // namespace

TW_DEFINE_TYPE(HookedSO, "Test.HookedSO") { TW_FIELD(Level); }
