/*
 * Runs the play scene from loading to its exit. ExecuteLoading waits for the loading manager, and
 * OnLoad copies the selection from SceneResources and prepares the clock. ExecuteLoading then
 * moves on to the start effect, or through AbortToSongSelect to Done. Both check IsScoreLoaded, so
 * an unloaded chart neither sets up the clock nor starts the play.
 */
#include "play/scene/PlaySequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeInfo.h"
#include "flow/dialog/DialogManager.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SceneResources.h"
#include "play/loader/PlayLoader.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorStatus.h"
#include "save/userdata/MiscData.h"
#include "save/userdata/UserData.h"

TW_DEFINE_TYPE(PlaySequence, "PlaySequence") {
  t.Implements<ISequance>();
  t.Implements<ISequanceExit>();
  TW_FIELD(IsAuto);
  TW_METHOD(ExecuteLoading);
  TW_METHOD(ExecuteStartEffect);
  TW_METHOD(ExecuteDone);
}

namespace {

// The skill table of the main character's skill character at the main
// character's level; none before the player's records are in.
std::optional<ID::AnyID> MainSkillTable() {
  UserDatas::ActorData* actor = UserData::Actor();
  if (!actor) return std::nullopt;
  return actor->SkillID().CreateSkillTableID(actor->MainStatus()->Level);
}

}  // namespace

PlaySequence::PlaySequence() : ScorePlayer(std::make_shared<::ScorePlayer>()) {}

// Besides the base, only IsAuto is carried over; the song, difficulty, progress and
// first-initialised flag start at their defaults.
PlaySequence::PlaySequence(const PlaySequence& other)
    : ExitCodeSequence(other), ScorePlayer(std::make_shared<::ScorePlayer>()), IsAuto(other.IsAuto) {}

PlayLoader* PlaySequence::resource() { return PlayLoader::Ins(); }

void PlaySequence::AddProgress(float value) { _loadProgress = std::clamp(_loadProgress + value, 0.0f, 1.0f); }

engine::Routine PlaySequence::OnLoad() {
  _loadProgress = 0;
  SceneResources* resources = SceneResources::Ins();
  SongID = resources->SongID;
  DifficultID = resources->DifficultID;
  // A chart that did not load prepares no clock: the loading state leaves for song select.
  const bool isLoaded = resources->IsScoreLoaded();
  co_yield nullptr;

  // The clock needs the chart before Reset and Update below can run on it. Loading progress goes
  // from 0 to 0.2 here and to 1 at the end.
  if (isLoaded) ScorePlayer->Initialize(resources->PlayResource()->Score);
  AddProgress(0.2f);
  co_yield nullptr;

  // Cleared even when the chart did not load, so no earlier result remains in the hand-over.
  resources->SceneResultInfo = nullptr;
  resources->SkillTable = MainSkillTable();
  IsAuto = resources->IsAuto;
  if (isLoaded) {
    ScorePlayer->Reset(false);
    ScorePlayer->Update();
    IsFirstInitialized = true;
  }
  _loadProgress = 1;
}

engine::Routine PlaySequence::ExecuteLoading() {
  LoadingManager* loading = LoadingManager::Ins();
  // An idle manager means that nobody is loading this scene yet; if it is busy, only the wait
  // below applies.
  if (UserData::IsInitialized() && loading->IsIdle()) {
    // Opened on its own: the last selection, loaded through the manager.
    SongID = UserDatas::MiscData::LastSelectedSongID();
    DifficultID = UserDatas::MiscData::LastSelectedDifficultID();
    SceneResources* resources = SceneResources::Ins();
    // A valid selection already in the hand-over wins over the last saved one, and OnLoad later
    // copies it into this sequence.
    if (!resources->SongID.IsValid()) {
      resources->SongID = SongID;
      resources->DifficultID = DifficultID;
    }
    engine::Scene* scene = engine::SceneManager::Get().GetActiveScene();
    // Started without waiting for it; the loop below polls the manager, whoever started the load.
    if (scene) StartCoroutine(loading->LoadAndWait(scene->Name(), nullptr, resource()));
  }
  while (!loading->IsDone()) co_yield nullptr;
  // Checked only after the wait, because the chart is not there until loading is done.
  if (!SceneResources::Ins()->IsScoreLoaded()) {
    co_yield AbortToSongSelect();
    // Without this return, the move to StartEffect would follow the move to Done.
    co_return;
  }
  GoNext(eState::StartEffect);
}

engine::Routine PlaySequence::AbortToSongSelect() {
  engine::Log::Warning("PlaySequence: the play could not be loaded; back to song select.");
  co_yield DialogManager::Wait_Error(LoadErrorText);
  // Set before the move to Done, so the exit code is in place when that state begins.
  ExitCode = eExitCode::SongSelect;
  GoNext(eState::Done);
}

void PlaySequence::ExecuteDone() {
  // After an aborted load this clock was never given a chart.
  if (ScorePlayer) ScorePlayer->IsPause(true);
}
