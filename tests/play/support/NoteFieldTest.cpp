#include "tests/play/support/NoteFieldTest.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "flow/scene/SceneResources.h"
#include "masterdata/ids/JudgeLimitID.h"
#include "masterdata/ids/JudgeLimitRecord.h"
#include "masterdata/settings/LaneSO.h"
#include "masterdata/settings/NoteSO.h"
#include "play/core/PlayConfig.h"
#include "play/loader/PlayLoader.h"
#include "play/notes/FlickNotePlayer.h"
#include "play/notes/MeasureLinePlayer.h"
#include "play/notes/SlideNotePlayer.h"
#include "play/notes/SlideNoteVertex.h"
#include "play/notes/TapNotePlayer.h"
#include "play/score/ScoreIO.h"

namespace tw::test {

namespace {

// The demo content's judge windows.
void InstallJudgeWindows() {
  const std::pair<float, ID::JudgeID::Enum> rows[] = {
      {-0.125f, ID::JudgeID::Enum::Miss},    {-0.083f, ID::JudgeID::Enum::Near},
      {-0.05f, ID::JudgeID::Enum::Just},     {-0.033f, ID::JudgeID::Enum::JustPlus},
      {0.033f, ID::JudgeID::Enum::JustPlus}, {0.05f, ID::JudgeID::Enum::Just},
      {0.083f, ID::JudgeID::Enum::Near},     {0.125f, ID::JudgeID::Enum::Miss}};
  auto table = std::make_shared<ID::JudgeLimitRecords>();
  for (const auto& [second, judge] : rows) {
    auto row = std::make_shared<ID::JudgeLimitRecord>();
    row->Second = second;
    row->JudgeID = judge;
    table->Records.push_back(row);
  }
  table->InvalidRecord = std::make_shared<ID::JudgeLimitRecord>();
  ID::JudgeLimitID::SetInfo(table, false);
}

engine::SpriteRenderer* Body(engine::GameObject* note) {
  engine::GameObject* body = engine::GameObject::Create("Body", note->transform());
  auto* renderer = body->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = engine::Sprite::Create(std::make_shared<engine::Texture>(10, 10), {0, 0, 10, 10});
  return renderer;
}

}  // namespace

void NoteFieldTest::SetUp() {
  RuntimeTest::SetUp();
  PlayConfig::SetLookup(nullptr);
  // The settings' defaults, whatever an earlier test installed: no lane
  // camera, so every hit rectangle is empty at the screen's origin.
  engine::Object::DestroyImmediate(SO::LaneSO::Ins());
  engine::Object::DestroyImmediate(SO::NoteSO::Ins());
  InstallJudgeWindows();
  engine::GameObject* host = engine::GameObject::Create("PlaySequence");
  sequence = host->AddComponent<PlaySequence>();
  score = host->AddComponent<PlayScore>();
  sequence->OnJudge += engine::ActionOf<Score::Objects::INoteBase*, ID::JudgeID, float>(
      [this](Score::Objects::INoteBase* note, ID::JudgeID grade, float gap) {
        judged.push_back({note->NoteID(), grade, gap, note->ScoreSecond()});
      });
  field = engine::GameObject::Create("Field")->transform();
  engine::GameObject* templates = engine::GameObject::Create("Templates");
  templates->SetActive(false);

  engine::GameObject* tap = engine::GameObject::Create("TapNote", templates->transform());
  tapTemplate = tap->AddComponent<Score::Objects::TapNote>();
  tapTemplate->BaseRenderer = Body(tap);
  engine::GameObject* flick = engine::GameObject::Create("FlickNote", templates->transform());
  auto* flickNote = flick->AddComponent<Score::Objects::FlickNote>();
  flickNote->_baseRenderer = Body(flick);
  engine::GameObject* slide = engine::GameObject::Create("SlideNote", templates->transform());
  auto* slideNote = slide->AddComponent<Score::Objects::SlideNote>();
  slideNote->_meshFilter = slide->AddComponent<engine::MeshFilter>();
  slideNote->_renderer = slide->AddComponent<engine::MeshRenderer>();
  engine::GameObject* vertex = engine::GameObject::Create("SlideNoteVertex", templates->transform());
  auto* slideVertex = vertex->AddComponent<Score::Objects::SlideNoteVertex>();
  slideVertex->BaseRenderer = Body(vertex);
  engine::GameObject* line = engine::GameObject::Create("MeasureLine", templates->transform());
  auto* measureLine = line->AddComponent<Score::Objects::MeasureLine>();
  measureLine->_downRenderer = Body(line);

  ::ScorePlayer& player = *sequence->ScorePlayer;
  player.TapPlayer->OriginalObject = tapTemplate;
  player.FlickPlayer->OriginalObject = flickNote;
  player.SlidePlayer->OriginalObject = slideNote;
  player.SlidePlayer->VertexOriginalObject = slideVertex;
  player.MeasureLinePlayer->OriginalObject = measureLine;
  for (engine::Ptr<engine::Transform>* parent :
       {&player.TapPlayer->ParentObject, &player.FlickPlayer->ParentObject, &player.SlidePlayer->ParentObject,
        &player.MeasureLinePlayer->ParentObject})
    *parent = field;
  player.PlayerFactory = [this] {
    auto made = std::make_unique<ScriptedSongPlayer>(audioLog);
    audio = made.get();
    return made;
  };
}

void NoteFieldTest::TearDown() {
  PlayLoader::Ins()->Resource.reset();
  PlayConfig::SetLookup(nullptr);
  RuntimeTest::TearDown();
  ID::JudgeLimitID::Original.reset();
}

void NoteFieldTest::Load(const std::string& chartJson, int cueMs) {
  chart = std::make_shared<Score::ScoreResource>();
  chart->Copy(*Score::ScoreIO::ParseScore(chartJson));
  chart->SongID = ID::SongID::Parse("u001");
  chart->DifficultID = ID::DifficultID::Easy;
  chart->CueSheet = std::make_shared<engine::CueSheet>("song", "song.acb", "");
  chart->CueInfo.length = cueMs;
  // The loaded play, as the loader leaves it: the header the score counts against.
  PlayLoader::Ins()->Resource = std::make_shared<PlayResource>(PlayLoader::Ins());
  PlayLoader::Ins()->Resource->Score = chart;
  SceneResources::Ins()->SongID = chart->SongID;
  SceneResources::Ins()->DifficultID = chart->DifficultID;
  sequence->SongID = chart->SongID;
  sequence->DifficultID = chart->DifficultID;
  // A chart loaded before leaves no note behind.
  if (!Player().PlayerLists.empty()) Player().Reset(false);
  Player().Initialize(chart);
  // As the end of loading: every cursor on its first entry, then one step.
  Player().Reset(false);
  Player().Update();
  score->Initialize();
  sequence->InitializeSkills();
}

void NoteFieldTest::Start() {
  Player().Play();
  sequence->GoNext(PlaySequence::eState::Play);
}

void NoteFieldTest::Frame(int n) {
  for (int i = 0; i < n; ++i) {
    if (audio) audio->Advance(1000.0 / 60.0);
    Step();
  }
}

void NoteFieldTest::RunTo(float second, int limit) {
  for (int i = 0; i < limit && Player().Second < second; ++i) Frame();
}

}  // namespace tw::test
