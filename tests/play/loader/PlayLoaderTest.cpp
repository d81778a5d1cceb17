// The play loader: what it lists for a song and skin, and its after-task on
// a demo chart in a headless scene, through to filled note pools; a missing
// or broken chart and a failed song sheet end the load without a chart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/assets/TextAsset.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/id/CachedAssets.h"
#include "play/core/PlayConfig.h"
#include "play/loader/PlayLoader.h"
#include "play/score/ScoreJson.h"
#include "flow/cache/AssetLoadAgent.h"
#include "flow/scene/SceneResources.h"
#include "play/sequence/PlaySequence.h"
#include "tests/play/support/LoadedTap.h"
#include "tests/support/SoundRoot.h"
#include "tests/support/TestRuntime.h"
#include "tests/play/support/DemoContent.h"

namespace {

using tw::test::LoadedTap;
using tw::test::LoadedTapPlayer;
using tw::test::ReadContent;

// Drives the play loader from its listing of assets to a chart ready to play, with a map in place
// of the asset cache and a temporary folder in place of the sound files. A test fills the map,
// writes the song sheet, calls Ready, which lists the batches and sets up the resource, and then
// RunAfterTask, which reads the chart and then the sheet. The outcome is read from the loader's
// Resource. The loader, the scene hand-over, the song infos and the lookups outlive a test, so
// TearDown resets what later tests would otherwise meet.
class PlayLoaderTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's folders.
    root = std::filesystem::temp_directory_path() / ("tw_loader_" + std::to_string(getpid()));
    // Files left by an earlier run that ended before TearDown are removed first.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "WU0/Music/Songs");
    std::ofstream(root / "Tarnwick.acf") << R"({"categories": [{"id": 1, "name": "Song"}]})";
    engine::SoundSystem::Get().SetFileRoot(root);
    ASSERT_TRUE(engine::SoundSystem::Get().LoadProjectConfig("Tarnwick.acf"));

    song = ID::SongID::Parse("u001");
    // Kept before a test can replace the infos, so that TearDown can restore them.
    savedInfos = ID::SongID::SongInfos();
    // Answers from the map below. An unknown address or an asset of another type gives null, which
    // the loader meets as an asset that is not loaded.
    ID::CachedAssets::SetLookup([this](std::string_view address, const engine::TypeInfo& type)
                                    -> std::shared_ptr<engine::Object> {
      auto it = cache.find(std::string(address));
      if (it == cache.end() || !it->second->GetTypeInfo().IsSubclassOf(type)) return nullptr;
      return it->second;
    });
  }
  void TearDown() override {
    // The asset lookup captures this fixture, so it must be gone before the fixture is destroyed.
    ID::CachedAssets::SetLookup(nullptr);
    PlayConfig::SetLookup(nullptr);
    // The song infos as they were: later tests of the process read them.
    ID::SongID::SongInfos(savedInfos);
    // The loader is a shared instance, so its resource and batches would otherwise stay alive into
    // the next test.
    loader.Resource.reset();
    loader.AssetLoaders.clear();
    RuntimeTest::TearDown();
    std::filesystem::remove_all(root);
  }
  std::vector<std::shared_ptr<ID::SongInfo>> savedInfos;
  // What the loading manager would have put into the asset cache.
  void CacheChart(const std::string& text) {
    cache[song.GetScoreAddress(ID::DifficultID::Easy)] = std::make_shared<engine::TextAsset>(text);
  }
  void CacheTapTemplate() {
    engine::GameObject* holder = engine::GameObject::Create("Templates");
    // The inactive holder keeps the template from taking part in the scene as a note of its own.
    holder->SetActive(false);
    engine::GameObject* tap = engine::GameObject::Create("TapNote", holder->transform());
    tap->AddComponent<LoadedTap>();
    // The scene owns the template. The empty deleter lets the map hold a shared pointer without
    // deleting the object when the entry goes.
    cache[ID::TapNoteSkinID(ID::TapNoteSkinID::TapNote).Address()] =
        std::shared_ptr<engine::GameObject>(tap, [](engine::GameObject*) {});
  }
  // Ready as the loading manager calls it, on the hand-over's song and difficulty.
  void Ready(ID::DifficultID difficulty) {
    // Ready takes the song and the difficulty from the hand-over, so both have to be set before
    // the call.
    SceneResources::Ins()->SongID = song;
    SceneResources::Ins()->DifficultID = difficulty;
    loader.Ready();
  }
  void WriteSongSheet(const std::string& manifest) {
    std::ofstream(root / "WU0/Music/Songs/u001.acb") << manifest;
    // The sound is silence of 4800 samples. The song length the tests check comes from the
    // manifest, not from this file.
    tw::test::WriteMonoWav(root / "WU0/Music/Songs/u001.wav", std::vector<std::int16_t>(4800, 0));
  }
  // Runs the after-task to its end; the number of frames it took. The parse
  // runs on a worker in real time, so the frames wait a little for it.
  int RunAfterTask() {
    bool done = false;
    engine::GameObject* host = engine::GameObject::Create("Loading");
    // A coroutine needs a component to run on, and a play sequence on a new object serves as that
    // host.
    host->AddComponent<PlaySequence>()->StartCoroutine(engine::Routine::From([&]() -> engine::Routine {
      co_yield loader.OnAfterTask();
      done = true;
    }));
    int frames = 0;
    // The cap ends the wait if the task hangs. With the sleep of a millisecond per frame it leaves
    // the worker at least 5 seconds.
    while (!done && frames < 5000) {
      Step();
      ++frames;
      if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(done) << "the after-task ends";
    return frames;
  }

  std::filesystem::path root;
  // One batch the loader listed: what it loads as, and its addresses.
  struct Batch {
    std::string kind;
    std::vector<std::string> addresses;
    // Equality by value lets whole lists of batches be compared in one check, where the order of
    // the batches counts too.
    bool operator==(const Batch&) const = default;
    friend void PrintTo(const Batch& b, std::ostream* os) {
      *os << b.kind << " " << ::testing::PrintToString(b.addresses);
    }
  };
  std::vector<Batch> Batches() const {
    std::vector<Batch> out;
    for (const auto& batch : loader.AssetLoaders) {
      const IAssetLoader* b = batch.get();
      // The loaders are held by their common interface, so the asset type is found again by trying
      // each agent type. An agent of another type shows up as "other" and fails the comparison
      // instead of being passed over.
      std::string kind = dynamic_cast<const AssetLoadAgent<engine::TextAsset>*>(b)   ? "text"
                         : dynamic_cast<const AssetLoadAgent<engine::Sprite>*>(b)     ? "sprite"
                         : dynamic_cast<const AssetLoadAgent<engine::GameObject>*>(b) ? "template"
                                                                                     : "other";
      out.push_back({kind, b->Addresses()});
    }
    return out;
  }

  ID::SongID song;
  // Keyed by address. The entries last until the fixture is destroyed, which is after TearDown.
  std::map<std::string, std::shared_ptr<engine::Object>> cache;
  PlayLoader& loader = *PlayLoader::Ins();
};

TEST_F(PlayLoaderTest, ReadyListsTheChartTheSkinAndTheSongsPictures) {
  auto info = std::make_shared<ID::SongInfo>();
  info->BackGroundSkinID = ID::BackGroundSkinID::CrossFade_01;
  info->BackGroundPictures = {ID::BackGround2dID::Enum::NightSky, ID::BackGround2dID::Enum::ForestPink};
  // The infos are indexed by the song's number, so the list has a slot for each song, and those
  // other than this song stay null.
  std::vector<std::shared_ptr<ID::SongInfo>> infos(static_cast<size_t>(ID::SongID::Count()));
  infos[static_cast<size_t>(song.IntValue())] = info;
  ID::SongID::SongInfos(infos);
  // The lane skin comes from the play config while the background skin comes from the song info,
  // so the checks below tell the two sources apart.
  PlayConfig::SetLookup([] {
    PlayConfig::Values v;
    v.LaneSkinID = ID::LaneSkinID::Flat;
    return v;
  });

  Ready(ID::DifficultID::Hard);
  ASSERT_TRUE(loader.Resource);
  EXPECT_EQ(loader.Resource->Loader, &loader);
  EXPECT_EQ(loader.Skin.BackGroundID, ID::BackGroundSkinID::CrossFade_01);
  EXPECT_EQ(loader.Skin.LaneSkinID, ID::LaneSkinID::Flat);
  EXPECT_EQ(SceneResources::Ins()->PlaySkin.BackGroundID, ID::BackGroundSkinID::CrossFade_01)
      << "the hand-over's skin is completed itself";
  EXPECT_EQ(SceneResources::Ins()->PlaySkin.LaneSkinID, ID::LaneSkinID::Flat);
  EXPECT_EQ(loader.SpriteAtlases, std::vector<std::string>{"PlaySkin/Note/Note"});
  // The chart address ends in the difficulty's number, 2 for Hard and 0 for Easy further down. The
  // two pictures of the song come as a batch each, while the skin's templates share one.
  const std::vector<Batch> expected = {
      {"text", {"u001/Score_2"}},
      {"sprite", {song.GetJacketAddress(ID::DifficultID::Hard)}},
      {"template",
       {"PlaySkin/UI/NoteLaneFlat", "PlaySkin/UI/BackGroundCrossFade_01", "PlaySkin/UI/HeaderDefault",
        "PlaySkin/UI/GaugeDefault", "PlaySkin/UI/CenterInfoCombo", "PlaySkin/Note/MeasureLine",
        "PlaySkin/Note/TapNote", "PlaySkin/Note/FlickNote", "PlaySkin/Note/SlideNote",
        "PlaySkin/Note/SlideNoteVertex"}},
      {"sprite",
       {loader.Skin.SlideNoteID.VertexSpriteAddress(), loader.Skin.SlideNoteID.VertexNoFxSpriteAddress(),
        loader.Skin.TapNoteID.SpriteAddress(), loader.Skin.TapNoteID.ExSpriteAddress(),
        loader.Skin.TapNoteID.FlowSpriteAddress()}},
      {"sprite",
       {loader.Skin.JudgeTextSkinID.GetSpriteAddress(ID::JudgeID::Just),
        loader.Skin.JudgeTextSkinID.GetSpriteAddress(ID::JudgeID::Near),
        loader.Skin.JudgeTextSkinID.GetSpriteAddress(ID::JudgeID::Miss)}},
      {"sprite", {"PlaySkin/BackGround2D/NightSky"}},
      {"sprite", {"PlaySkin/BackGround2D/ForestPink"}},
  };
  EXPECT_EQ(Batches(), expected);

  // No pictures of its own: the primary one only. No judge text: no judge
  // sprites. The lists of the visit before are gone.
  info->BackGroundPictures.clear();
  // This config leaves the lane skin at its default and switches the judge text off.
  PlayConfig::SetLookup([] {
    PlayConfig::Values v;
    v.JudgeTextSkinID = ID::JudgeTextSkinID::None;
    return v;
  });
  Ready(ID::DifficultID::Easy);
  const std::vector<Batch> again = Batches();
  // Of the seven batches before, the judge sprites and one of the two picture batches are gone: 7
  // - 1 - 1 = 5. That moves the picture to index 4, right after the five note sprites.
  ASSERT_EQ(again.size(), 5u);
  EXPECT_EQ(again[0], (Batch{"text", {"u001/Score_0"}}));
  EXPECT_EQ(again[3].addresses.size(), 5u);
  EXPECT_EQ(again[4], (Batch{"sprite", {"PlaySkin/BackGround2D/DayTown"}}));
  // Still a single entry after the second visit, so the atlas list is rebuilt and not added to.
  EXPECT_EQ(loader.SpriteAtlases, std::vector<std::string>{"PlaySkin/Note/Note"});
}

TEST_F(PlayLoaderTest, ADemoChartLoadsOffTheMainThreadAndFillsTheNotePools) {
  CacheChart(ReadContent("Songs/u001/Score_0.json"));
  CacheTapTemplate();
  WriteSongSheet(R"({"cues": [{"id": 0, "name": "MP_u001", "file": "u001.wav", "category": "Song", "length": 49000}]})");
  Ready(ID::DifficultID::Easy);
  RunAfterTask();

  PlayResource& resource = *PlayResource::Ins();
  // Failing here prints the loader's own error, and the score is not dereferenced when there is
  // none.
  ASSERT_TRUE(resource.IsLoaded()) << resource.Error;
  Score::ScoreResource& score = *resource.Score;
  EXPECT_EQ(score.SongID, song);
  EXPECT_EQ(score.DifficultID, ID::DifficultID::Easy);
  EXPECT_FALSE(score.TapList.empty());
  EXPECT_EQ(score.CueInfo.length, 49000);
  // The cue's length is in milliseconds and the audio length in seconds: 49000 becomes 49.0.
  EXPECT_EQ(score.AudioLength(), 49.0f);
  EXPECT_TRUE(score.CueSheet && score.CueSheet->IsReady());

  // The play scene: its clock on the loaded chart, the tap pool preloaded, then the taps in view rented.
  PlaySequence& sequence = *PlaySequence::Ins();
  sequence.ScorePlayer->Initialize(resource.Score);
  LoadedTapPlayer taps;
  taps.parent = engine::GameObject::Create("Notes")->transform();
  // The preload is a coroutine, so frames have to pass before the pool is full; 12 are enough for
  // these 50 notes.
  sequence.StartCoroutine(taps.PreLoad(50, 5));
  Step(12);
  EXPECT_EQ(taps.NotePool.Count(), 50) << "the pool holds its preloaded notes";
  taps.Initialize(score.TapList);
  taps.OnReset(-1.0f);
  sequence.ScorePlayer->Play();
  sequence.ScorePlayer->Update();
  // The clock a little before the first tap: it is inside the lane's depth.
  sequence.ScorePlayer->NoteDistanceData.Second = resource.Score->TapList.front()->Second() - 1.0f;
  taps.OnUpdate(sequence.ScorePlayer->Second);
  EXPECT_GT(taps.ActiveNoteCount(), 0);
  // A note created on top of the preloaded ones would bring the sum above 50.
  EXPECT_EQ(taps.NotePool.Count() + taps.ActiveNoteCount(), 50) << "rented from the preloaded ones";
  for (LoadedTap* note : taps.ActiveObjects()) EXPECT_EQ(note->PlaySeq, &sequence);
}

TEST_F(PlayLoaderTest, ABrokenOrMissingChartEndsTheLoadWithoutAChart) {
  WriteSongSheet(R"({"cues": [{"id": 0, "name": "MP_u001", "file": "u001.wav", "length": 49000}]})");
  // The first text breaks off in the middle and is not JSON. The second is well formed but puts a
  // tap on lane 9, which the chart reader refuses. Both must end in the same failed state.
  for (const char* text : {"{\"Header\": [", "{\"Header\": {}, \"TapList\": [{\"LaneID\": 9}]}"}) {
    SCOPED_TRACE(text);
    // Without this, the error of the first text would satisfy the log check for the second.
    log->Clear();
    CacheChart(text);
    Ready(ID::DifficultID::Easy);
    RunAfterTask();
    EXPECT_TRUE(loader.Resource->IsFailed());
    EXPECT_FALSE(loader.Resource->IsLoaded());
    EXPECT_EQ(loader.Resource->Score, nullptr) << "no empty chart to play as all-perfect";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "u001/Score_0 could not be read"));
    // The sheet on disk is a valid one, so its absence shows that the chart is dealt with first
    // and that its failure stops the load.
    EXPECT_EQ(engine::SoundSystem::Get().GetCueSheet("u001"), nullptr) << "nothing more is loaded";
  }

  cache.clear();
  Ready(ID::DifficultID::Easy);
  // No worker is started for a chart that is not in the cache, so the task is over in its first
  // frame. The log says "is not loaded" here, in contrast to "could not be read" for a broken
  // text.
  EXPECT_EQ(RunAfterTask(), 1) << "a missing chart ends at once";
  EXPECT_TRUE(loader.Resource->IsFailed());
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "u001/Score_0 is not loaded"));
}

// A slide of a million judge points would stall the play: the load refuses
// the chart, naming it and the limit.
TEST_F(PlayLoaderTest, AChartPastTheSizeLimitsEndsTheLoadNamingTheLimit) {
  WriteSongSheet(R"({"cues": [{"id": 0, "name": "MP_u001", "file": "u001.wav", "length": 49000}]})");
  std::string points;
  // An entry takes at most 14 characters: a comma, 9 for the opening and the key, 3 digits and the
  // closing brace.
  points.reserve(1000000 * 14);
  // The remainder keeps each point between 0 and 767, before the slide's last vertex at 768, so
  // the number of points is what gets the chart refused.
  for (int i = 0; i < 1000000; ++i) points += (i ? ",{\"_grid\":" : "{\"_grid\":") + std::to_string(i % 768) + "}";
  CacheChart(R"({"RhythmList": [{"_grid": 0}], "SpeedList": [{}], "SlideList": [{"_vertexList": [{}, {"_grid": 768}],)"
             R"( "_judgeList": [)" + points + "]}]}");
  Ready(ID::DifficultID::Easy);
  RunAfterTask();
  EXPECT_TRUE(loader.Resource->IsFailed());
  EXPECT_EQ(loader.Resource->Score, nullptr);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "u001/Score_0 could not be read"));
  // The message names the place in the chart, and the number is taken from the reader's own limit,
  // so the test follows when that limit is changed.
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "SlideList[0]._judgeList: more than the limit of " +
                                                         std::to_string(Score::ScoreJson::Limits.JudgePointsPerSlide) +
                                                         " judge points in one slide"));
}

TEST_F(PlayLoaderTest, ASongSheetThatFailsEndsTheLoadWithoutAChart) {
  CacheChart(ReadContent("Songs/u001/Score_0.json"));
  // The chart is good in both rounds, so the failure comes from the sheet: one manifest cannot be
  // parsed, the other has a cue with neither a file nor a length.
  for (const char* manifest : {"not json", R"({"cues": [{"id": 0, "name": "Silent"}]})"}) {
    SCOPED_TRACE(manifest);
    log->Clear();
    WriteSongSheet(manifest);
    Ready(ID::DifficultID::Easy);
    RunAfterTask();
    EXPECT_TRUE(loader.Resource->IsFailed());
    EXPECT_EQ(loader.Resource->Score, nullptr) << "a song of length 0 would end at once";
  }
  // The log is cleared at the start of each round, so this looks at the second manifest only.
  EXPECT_TRUE(log->Contains("u001"));
}

TEST_F(PlayLoaderTest, LoadingTheSameSongAgainParsesTheChartAgain) {
  CacheChart(ReadContent("Songs/u001/Score_0.json"));
  WriteSongSheet(R"({"cues": [{"id": 0, "name": "MP_u001", "file": "u001.wav", "length": 49000}]})");
  Ready(ID::DifficultID::Easy);
  RunAfterTask();
  // Holding the first score keeps its memory in use. A second score therefore cannot get the same
  // address, and the comparison of the pointers below is reliable.
  std::shared_ptr<Score::ScoreResource> first = loader.Resource->Score;
  ASSERT_TRUE(first);
  Ready(ID::DifficultID::Easy);
  RunAfterTask();
  ASSERT_TRUE(loader.Resource->IsLoaded()) << loader.Resource->Error;
  EXPECT_NE(loader.Resource->Score, first);
  // A new object with the same number of taps: the chart was parsed afresh and not added to the
  // earlier result.
  EXPECT_EQ(loader.Resource->Score->TapList.size(), first->TapList.size());
}

}  // namespace
