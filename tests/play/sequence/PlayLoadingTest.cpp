// The play scene's loading through the loading manager: a demo chart is
// prepared in a headless scene (opened on its own, so the sequence asks the
// manager itself) and fills a note pool from the loaded skin; a missing or
// broken chart and a song sheet that does not load or has no length show a
// message and go back to song select, with nothing written to the data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Layout.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "flow/cache/AssetsCache.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/OkDialog.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SequenceManager.h"
#include "masterdata/id/CachedAssets.h"
#include "masterdata/id/AnyID.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/CommonDialogID.h"
#include "play/loader/PlayLoader.h"
#include "play/sequence/PlaySequence.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorStatus.h"
#include "save/actor/ActorStatusFiles.h"
#include "save/keys/ActorStatusKey.h"
#include "save/userdata/MiscData.h"
#include "save/userdata/UserData.h"
#include "tests/play/support/LoadedTap.h"
#include "tests/support/SoundRoot.h"
#include "tests/support/TempContent.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TestRuntime.h"
#include "tests/play/support/DemoContent.h"

namespace {

namespace fs = std::filesystem;
using State = PlaySequence::eState;

using tw::test::ReadContent;

// Every file under the folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  // Keys are paths relative to the folder, so two snapshots compare equal exactly when the same
  // files hold the same bytes. A file that can't be read counts as empty instead of ending the
  // walk.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    files[fs::relative(entry.path(), folder).generic_string()] = engine::ReadFileText(entry.path()).value_or("");
  }
  return files;
}

// References inside a layout are paths from its root object, with the component type after a colon
// where one is meant, so renaming an object here means changing the paths to it as well.
const char* const kOkDialog = R"({"name": "OkDialog", "transform": {"type": "RectTransform"},
  "components": [{"type": "engine.CanvasGroup"}, {"type": "OkDialog", "Text": "OkDialog/Text", "OkButton": "OkDialog/OK"}],
  "children": [{"name": "Text", "transform": {"type": "RectTransform"}, "components": [{"type": "engine.Text"}]},
    {"name": "OK", "transform": {"type": "RectTransform"}, "components": [
      {"type": "engine.Image"}, {"type": "AnimButton", "CollisionGraphic": "OkDialog/OK:engine.Image"}]}]})";

// The play scene with its sequence, the demo chart of u001 (Easy) and a
// broken one (Normal), the tap skin and the OK message; song sheets for
// u001 (3 s), u002 (no sheet to read) and u003 (a cue without sound).
class PlaySceneTest : public tw::test::RuntimeTest {
 protected:
  // The order matters: the content files must exist before the store opens their catalog, the
  // sound files before the project config is loaded from their root, and the OK dialog comes last
  // because it is loaded through the opened store.
  void SetUp() override {
    RuntimeTest::SetUp();
    // Each test starts with the user data marked as not initialized; the test that needs it
    // switches it on itself.
    UserData::IsInitialized(false);
    const std::string chart = ReadContent("Songs/u001/Score_0.json");
    ASSERT_FALSE(chart.empty());
    content.Write("Charts/Demo.json", chart);
    // The array is never closed, so the file is found and loaded as text but fails in the parser,
    // unlike a missing chart.
    content.Write("Charts/Broken.json", R"({"Header": [)");
    content.Write("TapNote.layout.json", R"({"name": "TapNote", "components": [{"type": "test.LoadedTap"}]})");
    content.Write("OkDialog.layout.json", kOkDialog);
    content.Write("Scenes/05_Play.scene.json",
                  R"({"roots": [{"name": "PlaySequence", "components": [{"type": "PlaySequence"}]}]})");
    // There is deliberately no entry for u001/Score_2, which makes Hard the missing chart. u002
    // and u003 reuse the good chart, so only their sound can make them fail.
    content.Write("catalog.json", R"({"format": 1, "assets": [
        {"address": "u001/Score_0", "file": "Charts/Demo.json", "type": "TextAsset"},
        {"address": "u001/Score_1", "file": "Charts/Broken.json", "type": "TextAsset"},
        {"address": "u002/Score_0", "file": "Charts/Demo.json", "type": "TextAsset"},
        {"address": "u003/Score_0", "file": "Charts/Demo.json", "type": "TextAsset"},
        {"address": "PlaySkin/Note/TapNote", "file": "TapNote.layout.json", "type": "Layout"},
        {"address": "UI/Dialog/OkDialog", "file": "OkDialog.layout.json", "type": "Layout"}],
      "scenes": [{"name": "05_Play", "file": "Scenes/05_Play.scene.json"}]})");
    ASSERT_TRUE(engine::AssetStore::Current()->Open(content.Dir()));
    AssetsCache::Initialize();
    AssetsCache::InstallLookup();

    sounds.WriteProjectConfig();
    // This 3.0 s wave is what the loaded chart later reports as a cue length of 3000 ms.
    sounds.WriteLevel("WU0/Music/Songs/u001.wav", 0.25f, 3.0);
    sounds.WriteSheet("WU0/Music/Songs/u001.acb",
                      R"([{"id": 0, "name": "MP_u001", "file": "u001.wav", "category": "Song"}])");
    // Two different sound failures: this sheet can't be read at all, while the next one reads well
    // but its cue names no wave and so has no length.
    sounds.Write("WU0/Music/Songs/u002.acb", "not a sheet");
    sounds.WriteSheet("WU0/Music/Songs/u003.acb", R"([{"id": 0, "name": "Silent", "category": "Song"}])");
    engine::SoundSystem::Get().SetFileRoot(sounds.Dir());
    ASSERT_TRUE(engine::SoundSystem::Get().LoadProjectConfig("Tarnwick.acf"));

    DialogManager* dialogs = DialogManager::Ins();
    // Dialog templates are looked up by the integer value of their ID, so the list must be long
    // enough before the OK slot is assigned below. The other slots stay empty, and only the OK
    // dialog can be shown in these tests.
    dialogs->DialogOriginals.resize(9);
    auto ok = engine::Assets::LoadAsync<engine::Layout>("UI/Dialog/OkDialog");
    // The load finishes over frames, so the runtime has to be stepped before Result is read.
    for (int i = 0; i < 10 && !ok.IsDone(); ++i) Step();
    dialogs->DialogOriginals[static_cast<std::size_t>(ID::CommonDialogID(ID::CommonDialogID::OK).IntValue())] =
        ok.Result();
  }
  // The user data, the asset lookup, the loader and the status cache are reached through statics
  // and outlive the fixture. Without this reset a chart, a loader or the level 3 actor from one
  // test would still be there in the next.
  void TearDown() override {
    UserData::IsInitialized(false);
    ID::CachedAssets::SetLookup(nullptr);
    PlayLoader::Ins()->Resource.reset();
    PlayLoader::Ins()->AssetLoaders.clear();
    UserDatas::ActorStatusFiles::Ins().Cache.Clear();
    RuntimeTest::TearDown();
  }

  // Steps until pred holds; the chart is parsed on a worker in real time,
  // so the frames wait a little for it.
  template <class Pred>
  bool StepUntil(Pred pred, int limit = 3000) {
    // The condition is tested before each frame, so one that already holds costs no step. It is
    // tested once more on return, so pred must be free of side effects. At the default limit the
    // sleeps alone add up to at least 0.9 s before giving up.
    for (int n = 0; n < limit && !pred(); ++n) {
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return pred();
  }
  std::string Logged() const {
    std::string all;
    for (const engine::LogEntry& e : log->Entries()) all += e.text + "\n";
    return all;
  }
  static bool SequenceLeft(State state) {
    // This is false while there is no sequence yet, so a wait can begin before the scene has
    // created it.
    return PlaySequence::Ins() && PlaySequence::Ins()->State() != state;
  }

  // As members these outlive TearDown: they are destroyed only after it has let go of what was
  // loaded from them.
  tw::test::TempContent content;
  tw::test::SoundRoot sounds;
  tw::test::TempDataFolder folder;
};

TEST_F(PlaySceneTest, OpenedOnItsOwnTheSceneLoadsTheLastSongThroughTheManagerAndFillsThePools) {
  UserData::IsInitialized(true);
  // No song is handed over through SceneResources here. The last selection is the only place that
  // names u001 and Easy, so the SongID check below shows that it was used.
  UserDatas::MiscData::LastSelectedSongID(ID::SongID::Parse("u001"));
  UserDatas::MiscData::LastSelectedDifficultID(ID::DifficultID::Easy);
  // The player's main character at level index 3 (skills of its own).
  ID::ActorID::MakeConstructorCaches();
  UserDatas::ActorData::Initialize(UserDatas::ActorData());
  auto status = std::make_shared<UserDatas::ActorStatus>();
  status->ActorID = UserDatas::ActorData().MainID;
  status->Level = 3;
  // The status goes straight into the cache under its own key, so no status file has to be written
  // for the main character.
  UserDatas::ActorStatusFiles::Ins().Cache[UserDatas::ActorStatusKey(status->ActorID).Key()] = status;
  SceneResources& resources = *SceneResources::Ins();
  // This must be set before the scene opens, because the sequence takes its own copy while
  // loading.
  resources.IsAuto = true;
  // The scene is opened directly instead of through LoadingManager, which leaves the sequence to
  // start the load on its own. The checks on the manager below confirm that it did.
  ASSERT_TRUE(engine::SceneManager::Get().LoadScene("05_Play"));
  ASSERT_TRUE(StepUntil([] { return SequenceLeft(State::Loading); })) << Logged();

  LoadingManager& loading = *LoadingManager::Ins();
  EXPECT_TRUE(loading.IsDone());
  EXPECT_EQ(loading.SceneName, std::optional<std::string>("05_Play"));
  EXPECT_EQ(loading.Resource, PlayLoader::Ins()) << "its own loader, as the direct-open rule asks";
  EXPECT_EQ(loading.Transition.Get(), nullptr);

  PlaySequence& sequence = *PlaySequence::Ins();
  EXPECT_EQ(sequence.State(), State::StartEffect);
  EXPECT_EQ(sequence.ExitCode, PlaySequence::eExitCode::None);
  EXPECT_EQ(sequence.SongID, ID::SongID::Parse("u001"));
  EXPECT_TRUE(sequence.IsFirstInitialized);
  EXPECT_TRUE(sequence.IsAuto) << "copied from the hand-over";
  // The expected table is built from the same actor and level index, so the check follows the
  // master data instead of naming a table type.
  const std::optional<ID::AnyID> table = status->ActorID.CreateSkillTableID(3);
  ASSERT_TRUE(table && resources.SkillTable);
  EXPECT_EQ(resources.SkillTable->Type(), table->Type());
  EXPECT_EQ(resources.SkillTable->IntValue(), 3) << "the main character's skills at its level";
  EXPECT_EQ(SequenceManager::GetSequence(static_cast<int>(SequenceManager::eState::Play)), &sequence)
      << "the sequence manager finds it under its name";

  ASSERT_TRUE(resources.IsScoreLoaded());
  ASSERT_NE(resources.ScoreResource(), nullptr);
  EXPECT_EQ(resources.Header(), &resources.ScoreResource()->Header);
  EXPECT_EQ(resources.PlayResource(), PlayResource::Ins());
  // The pointers are compared, not the contents: the player must run on the very chart that was
  // loaded, not on a copy.
  EXPECT_EQ(sequence.ScorePlayer->Score.get(), resources.ScoreResource()) << "the clock plays the loaded chart";
  EXPECT_EQ(resources.ScoreResource()->CueInfo.length, 3000);
  EXPECT_FALSE(resources.ScoreResource()->TapList.empty());

  tw::test::LoadedTapPlayer taps;
  // The parent and the template have to be in place before PreLoad runs, since the pool is filled
  // from them.
  taps.parent = engine::GameObject::Create("Notes")->transform();
  ASSERT_NE(taps.Original(), nullptr) << "the tap template came through the asset cache";
  sequence.StartCoroutine(taps.PreLoad(80, 10));
  // PreLoad is a coroutine and spreads its work over frames; ten frames are enough to fill all 80.
  Step(10);
  EXPECT_EQ(taps.NotePool.Count(), 80);
  taps.Initialize(resources.ScoreResource()->TapList);
  taps.OnReset(-1.0f);
  sequence.ScorePlayer->Play();
  sequence.ScorePlayer->Update();
  // The clock a little before the first tap: it is inside the lane's depth.
  const float first = resources.ScoreResource()->TapList.front()->Second();
  // The distance clock is moved by hand to one second before the first tap, so the test needn't
  // play through the chart's lead-in.
  sequence.ScorePlayer->NoteDistanceData.Second = first - 1.0f;
  taps.OnUpdate(sequence.ScorePlayer->Second);
  EXPECT_GT(taps.ActiveNoteCount(), 0);
  // Notes move between the pool and the active list. A sum other than 80 would mean that one was
  // created outside the pool or lost.
  EXPECT_EQ(taps.NotePool.Count() + taps.ActiveNoteCount(), 80) << "rented from the preloaded ones";
}

TEST_F(PlaySceneTest, APlayThatCannotLoadShowsAMessageAndGoesBackToSongSelectSavingNothing) {
  // An existing result is planted so that the comparison has something to lose: overwriting or
  // deleting it shows up just as a new file does.
  folder.Write("Localfiles/ScoreResult/101_0.twk", R"({"key": {"Score": 900000}})");
  const std::map<std::string, std::string> before = Snapshot(folder.Path());
  // The player sees the same text for each failure, so the logged fragment is what tells that a
  // case failed for its own reason and not for another.
  struct Case {
    const char* what;
    const char* song;
    ID::DifficultID::Enum difficulty;
    const char* logged;
  };
  const Case cases[] = {
      {"a missing chart", "u001", ID::DifficultID::Enum::Hard, "u001/Score_2 is not loaded"},
      {"a chart that does not parse", "u001", ID::DifficultID::Enum::Normal, "u001/Score_1 could not be read"},
      {"a song sheet that does not load", "u002", ID::DifficultID::Enum::Easy, "Cue Load Error"},
      {"a song without length", "u003", ID::DifficultID::Enum::Easy, "has no playable cue 0"},
  };
  // All cases share one runtime and its singletons, so each also shows that a failed load leaves
  // the next one able to start.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, a message left by an earlier case could satisfy the log check.
    log->Clear();
    // The song and difficulty must be set before Load. Here they come from the hand-over and not
    // from the last selection, since the user data is not initialized.
    SceneResources::Ins()->SongID = ID::SongID::Parse(c.song);
    SceneResources::Ins()->DifficultID = c.difficulty;
    // As the sequence manager asks for the play scene.
    ASSERT_TRUE(LoadingManager::Ins()->Load("05_Play", nullptr, PlayLoader::Ins()));
    DialogManager& dialogs = *DialogManager::Ins();
    // The dialog may not exist until it is first shown, so the pointer is tested before IsDisplay.
    ASSERT_TRUE(StepUntil([&] { return dialogs.OkDialog && dialogs.OkDialog->IsDisplay(); })) << Logged();
    EXPECT_TRUE(log->Contains(c.logged)) << Logged();
    EXPECT_EQ(dialogs.OkDialog->Text->GetText(), PlaySequence::LoadErrorText);
    PlaySequence& sequence = *PlaySequence::Ins();
    // Five more frames give the sequence the chance to leave by itself; it must still be loading,
    // with the message up.
    Step(5);
    EXPECT_EQ(sequence.State(), State::Loading) << "the message waits for the player";
    EXPECT_FALSE(sequence.IsDone());

    // The button's handler is called directly, so no touch has to be aimed at the dialog. The
    // sequence then needs some frames to finish, at most 200 here.
    dialogs.OkDialog->OnPushOk();
    ASSERT_TRUE(StepUntil([&] { return sequence.IsDone(); }, 200));
    EXPECT_EQ(sequence.ExitCode, PlaySequence::eExitCode::SongSelect);
    // Only the mapping from exit code to next state is checked; the test does not change to song
    // select.
    EXPECT_EQ(SequenceManager::NextState(SequenceManager::eState::Play, sequence.ExitCodeValue()),
              SequenceManager::eState::SongSelect);
    EXPECT_FALSE(SceneResources::Ins()->IsScoreLoaded());
    EXPECT_EQ(PlayResource::Ins()->Score, nullptr) << "no empty chart to play as all-perfect";
    EXPECT_FALSE(sequence.IsFirstInitialized);
    EXPECT_EQ(sequence.ScorePlayer->Score, nullptr);
    // The snapshot from before the first case is reused each time, so a write in any case fails
    // that case and those after it.
    EXPECT_EQ(Snapshot(folder.Path()), before) << "nothing is saved";
  }
}

}  // namespace
