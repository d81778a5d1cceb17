/*
 * Drives one play through its states: Loading, StartEffect, Play, EndEffect and Done, with Pause
 * and Resume as a detour from Play. The state methods decide when to move on with GoNext, while
 * Update and LateUpdate advance ScorePlayer between Loading and Done. Judgements arrive through
 * OnJudge and go to PlayScore and then to Gauge, whose death or count changes act back on the
 * sequence. OnLoad must have filled SceneResources and ScorePlayer before StartEffect begins.
 * ExitCode, set before Done, decides whether a result is made.
 */
#include "play/sequence/PlaySequence.h"

#include <algorithm>

#include "catalogue/characters/SkillExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeInfo.h"
#include "flow/audio/SE_System.h"
#include "flow/audio/SoundExtensions.h"
#include "flow/audio/SoundManager.h"
#include "flow/dialog/DialogManager.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SceneResources.h"
#include "framework/statemachine/Yield.h"
#include "masterdata/settings/LaneSO.h"
#include "masterdata/settings/NoteSO.h"
#include "play/loader/PlayLoader.h"
#include "play/notes/FlickNotePlayer.h"
#include "play/notes/SlideNotePlayer.h"
#include "play/notes/TapNotePlayer.h"
#include "play/presentation/LaneManager.h"
#include "play/render/RenderQueueResolver.h"
#include "play/score/RawListExtension.h"
#include "play/sequence/IPlayPresentation.h"
#include "play/sequence/PlayResultMaker.h"
#include "play/sequence/PlayScore.h"
#include "play/skill/SkillDeath.h"
#include "play/skill/SkillGuard.h"
#include "play/stage/BackGroundManager.h"
#include "play/stage/JudgePointFx.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorPair.h"
#include "save/actor/ActorPairFiles.h"
#include "save/actor/ActorStatus.h"
#include "save/config/ConfigData.h"
#include "save/files/SaveChange.h"
#include "save/online/AnalyticsUtil.h"
#include "save/result/ScoreResult.h"
#include "save/result/SongStatistics.h"
#include "save/result/SongStatisticsFiles.h"
#include "save/userdata/MiscData.h"
#include "save/userdata/UserData.h"

TW_DEFINE_TYPE(PlaySequence, "PlaySequence") {
  t.Implements<ISequance>();
  t.Implements<ISequanceExit>();
  TW_FIELD(IsAuto);
  TW_METHOD(ExecuteLoading);
  TW_METHOD(ExecuteStartEffect);
  TW_METHOD(ExecutePlay);
  TW_METHOD(ExecutePause);
  TW_METHOD(ExecuteResume);
  TW_METHOD(ExecuteEndEffect);
  TW_METHOD(EnterDone);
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

IPlayPresentation& Presentation() {
  static IPlayPresentation none;
  IPlayPresentation* current = IPlayPresentation::Current();
  return current ? *current : none;
}

void StopSlideSounds() {
  if (SoundManager::IsExist() && SoundManager::Ins()->SlideSoundPlayer) SoundManager::Ins()->SlideSoundPlayer->Stop();
}

// The song's play count and the main pair's, saved together.
void CountPlayStart(ID::SongID song, ID::DifficultID difficulty) {
  // Opened before the first Save so that both counts belong to the same change.
  UserDatas::SaveChange change("PlayStart");
  const UserDatas::SongStatisticsKey key(song, difficulty);
  if (std::shared_ptr<UserDatas::SongStatistics> statistics = UserDatas::SongStatisticsFiles::Ins().Load(key, true)) {
    statistics->PlayCount += 1;
    UserDatas::SongStatisticsFiles::Ins().Save(key, statistics);
  }
  UserDatas::ActorData* actor = UserData::Actor();
  if (!actor) {
    // Without a player record there is no pair to count, but the song's count is still committed.
    change.Commit();
    return;
  }
  if (std::shared_ptr<UserDatas::ActorPair> pair = actor->MainPartnerPair()) {
    pair->PlayCount += 1;
    UserDatas::ActorPairFiles::Ins().Save(UserDatas::ActorPairKey(actor->MainID, actor->PartnerID), pair);
  }
  // A start the disk refused counts nothing (logged); the play goes on.
  change.Commit();
}

}  // namespace

PlaySequence::PlaySequence()
    : ScorePlayer(std::make_shared<::ScorePlayer>()), Gauge(std::make_shared<PlayGauge>()) {}

// The copy gets a new ScorePlayer and a duplicate of the gauge, so neither object is shared
// between the two sequences.
PlaySequence::PlaySequence(const PlaySequence& other)
    : ExitCodeSequence(other),
      ScorePlayer(std::make_shared<::ScorePlayer>()),
      Gauge(std::make_shared<PlayGauge>(*other.Gauge)),
      IsAuto(other.IsAuto) {}

PlaySequence::~PlaySequence() = default;

PlayLoader* PlaySequence::resource() { return PlayLoader::Ins(); }

UserDatas::ConfigData* PlaySequence::Config() { return UserData::Config(); }

BackGroundObject* PlaySequence::BackGround() const {
  return BackGroundManager::Ins() ? BackGroundManager::Ins()->BackGround.Get() : nullptr;
}

const Score::Header* PlaySequence::Header() const { return ScoreResource() ? &ScoreResource()->Header : nullptr; }

// The steps in OnLoad add 0.2 three times and 0.1 twice, which is 0.8; OnLoad then sets 1 itself
// at its end.
void PlaySequence::AddProgress(float value) { _loadProgress = std::clamp(_loadProgress + value, 0.0f, 1.0f); }

void PlaySequence::Awake() {
  ExitCodeSequence::Awake();
  LaneSO = SO::LaneSO::Ins();
  NoteSO = SO::NoteSO::Ins();
  // A second Awake must not add the handlers again, or one judgement would count twice in combo,
  // score and gauge.
  if (_subscribed) return;
  _subscribed = true;
  OnLoadEnd += engine::Action([] {
    if (PlayScore* score = PlayScore::Ins()) score->Initialize();
  });
  OnLoadEnd += engine::Action([this] { InitializeSkills(); });
  OnRestart += engine::Action([this] { OnRestartHandler(); });
  Gauge->OnGaugeCountChanged += engine::ActionOf<std::int32_t>([this](std::int32_t change) { OnGaugeCountChanged(change); });
  OnEndEffect += engine::Action([this] { Gauge->OnPlayEnd(); });
  OnJudge += engine::ActionOf<Score::Objects::INoteBase*, ID::JudgeID, float>(
      [this](Score::Objects::INoteBase* note, ID::JudgeID grade, float gap) { OnJudgeForwarder(note, grade, gap); });
  Gauge->OnDeath += engine::Action([this] { OnDeathHandler(); });
}

void PlaySequence::OnJudgeForwarder(Score::Objects::INoteBase* note, ID::JudgeID grade, float gap) {
  // A judgement may come without a note; it is then passed on with the Invalid kind.
  const ID::NoteID kind = note ? note->NoteID() : ID::NoteID::Invalid;
  // After the gauge's death neither the combo nor the counts change.
  if (!Gauge->IsDeath)
    if (PlayScore* score = PlayScore::Ins()) score->OnJudge(kind, grade, gap);
  // The gauge comes after the score: a judgement that kills it has already been counted, since
  // IsDeath was still false at the test above.
  Gauge->OnJudge(kind, grade, gap);
}

void PlaySequence::OnRestartHandler() {
  // A boost fill still running from the start effect would go on changing the gauge that
  // InitializeSkills resets below.
  StopGaugeCoroutine();
  Presentation().ReactivateHeaderEffects();
  if (PlayScore* score = PlayScore::Ins()) score->Initialize();
  Presentation().ActorsReset();
  InitializeSkills();
}

void PlaySequence::OnGaugeCountChanged(int change) {
  // The event carries only the difference, so the earlier count is worked out: Count 3 after a
  // change of +1 was 2. With a RequireCount of 3 that step shows the text, while a later step from
  // 3 to 4 has before at 3 and does nothing. Going down from 3 to 2 hides it once the gauge is no
  // longer complete.
  const int before = Gauge->Count - change;
  if (change > 0 && Gauge->IsComplete() && before < Gauge->RequireCount()) {
    Presentation().StatusTextIn();
  } else if (change < 0 && !Gauge->IsComplete() && before >= Gauge->RequireCount()) {
    Presentation().StatusTextOut();
  }
}

void PlaySequence::OnDeathHandler() {
  // A death reported while the end effect already runs must not enter that state a second time.
  if (State() == eState::EndEffect) return;
  if (ScorePlayer && ScorePlayer->SlidePlayer)
    for (Score::Objects::SlideNote* slide : ScorePlayer->SlidePlayer->ActiveObjects()) slide->ResetJudgePoints();
  Presentation().StatusTextOut();
  GoNext(eState::EndEffect);
}

void PlaySequence::StopGaugeCoroutine() {
  // The handle does not keep the coroutine alive, so one that has ended is expired and only needs
  // its handle reset.
  if (!GaugeCoroutine.expired()) StopCoroutine(GaugeCoroutine);
  GaugeCoroutine.reset();
}

void PlaySequence::InitializeSkills() {
  const SceneResources* resources = SceneResources::Ins();
  const Score::Header* header = Header();
  // This reads the skill table from SceneResources, so OnLoad has to store it before it invokes
  // OnLoadEnd. Without a chart header the gauge gets a default one.
  Gauge->Initialize(header ? *header : Score::Header(), DifficultID, resources->OrdealID, resources->SkillTable);
  Skill::SkillGuard* guard = nullptr;
  Skill::SkillDeath* death = nullptr;
  for (const auto& behaviour : Gauge->SkillBehaviourList) {
    if (!behaviour) continue;
    // Comparing typeid matches the exact class only, which is what makes the static_cast valid. A
    // class derived from SkillGuard would not be found, and of two matches the last one wins.
    if (typeid(*behaviour) == typeid(Skill::SkillGuard)) guard = static_cast<Skill::SkillGuard*>(behaviour.get());
    if (typeid(*behaviour) == typeid(Skill::SkillDeath)) death = static_cast<Skill::SkillDeath*>(behaviour.get());
  }
  // Either pointer may be null here, and both point into the gauge's list. A new Initialize of the
  // gauge is therefore followed by this call again.
  Presentation().InitializeSkillCounters(guard, death);
}

ID::PlayStateID PlaySequence::GetStatus() const {
  const PlayScore* score = PlayScore::Ins();
  // Without a PlayScore in the scene the status is worked out from an empty counter.
  return PlayResultMaker::GetStatus(*Gauge, score ? score->Counter : JudgeCounter());
}

void PlaySequence::Pause() {
  // Other states ignore the request, so the start and end effects cannot be paused from here.
  if (State() == eState::Play) GoNext(eState::Pause);
}

void PlaySequence::Resume() {
  if (State() != eState::Pause) return;
  // Resumed from elsewhere than the dialog (the debug menu, a retry): the
  // dialog must not stay over the running play.
  Presentation().ClosePauseDialog();
  SoundManager::SetPauseMute(false);
  Presentation().FadeInPauseButton(0.5f);
  // The clock is released here, but the sequence still passes through the Resume state, where the
  // actors resume, before it is back in Play.
  ScorePlayer->IsPause(false);
  GoNext(eState::Resume);
}

void PlaySequence::Retry() {
  if (State() != eState::Play && State() != eState::Pause) return;
  ScorePlayer->Reset(false);
  // From Pause this undoes the mute, the dialog and the stopped clock. From Play it returns at
  // once, as there is nothing to undo.
  Resume();
  // The handlers reset score, gauge and actors, so they have to run before the start effect reads
  // the gauge and its boost.
  OnRestart.Invoke();
  GoNext(eState::StartEffect);
  if (LaneManager* lanes = LaneManager::Ins()) lanes->ReactivateUICamera();
}

engine::Routine PlaySequence::OnLoad() {
  // Loading is cut into steps with a yield between them, so frames go by and the progress can be
  // seen to move. The presentation and lanes are prepared even when the chart failed; the parts
  // that need a score are guarded by isLoaded.
  _loadProgress = 0;
  SceneResources* resources = SceneResources::Ins();
  SongID = resources->SongID;
  DifficultID = resources->DifficultID;
  // A chart that did not load prepares no play and counts nothing: the
  // loading state leaves for song select.
  const bool isLoaded = resources->IsScoreLoaded();
  if (SoundManager::IsExist() && SoundManager::Ins()->ResultBGM.Instance)
    SoundExtensions::PlayNull(*SoundManager::Ins()->ResultBGM.Instance);
  co_yield ScorePlayer->PreLoad();

  AddProgress(0.2f);
  if (JudgePointFx* fx = JudgePointFx::Ins()) co_yield fx->PreLoad();

  co_yield Presentation().PreLoadJudgeText();

  // The notes come from the loaded chart, so this is skipped when there is none.
  if (isLoaded) ScorePlayer->Initialize(resources->PlayResource()->Score);
  AddProgress(0.2f);
  co_yield nullptr;

  if (LaneManager* lanes = LaneManager::Ins()) lanes->Initialize(resources->PlaySkin);
  AddProgress(0.2f);
  co_yield nullptr;

  if (BackGroundManager* backGround = BackGroundManager::Ins()) {
    backGround->Initialize(resources->PlaySkin.BackGroundID, resources->PlaySkin.BackGroundPictures);
    // The background object is looked up when OnLoadEnd fires, not captured now, so the one
    // current at that time gets the call.
    OnLoadEnd += engine::Action([this] {
      if (BackGroundObject* object = BackGround()) object->OnLoad();
    });
  }
  AddProgress(0.1f);
  co_yield nullptr;

  Presentation().Initialize(resources->PlaySkin);
  AddProgress(0.1f);
  if (Presentation().HasActors()) Presentation().ActorsReset();
  // Drops the record an earlier play left for the result scene, so a play that is quit cannot show
  // it.
  resources->SceneResultInfo = nullptr;
  if (isLoaded && UserData::IsInitialized()) CountPlayStart(SongID, DifficultID);
  // Must be set before OnLoadEnd, whose InitializeSkills handler passes it to the gauge. The start
  // effect later reads the boost from it too.
  resources->SkillTable = MainSkillTable();
  IsAuto = resources->IsAuto;
  if (JudgePointFx* fx = JudgePointFx::Ins()) {
    // Far outside the view: the first real ones then draw without a hitch.
    for (JudgePointFx::FxKind kind : engine::EnumValues<JudgePointFx::FxKind>()) fx->Create(kind, -100, -100, 0);
    fx->CreateJudgePiller(ID::JudgeID::Miss, ID::LaneID::Center, 0, 0);
  }
  if (isLoaded) {
    // Puts the player at its start and runs one update before the first frame of the play. The
    // flag tells ExecuteStartEffect that this reset is done and need not be repeated.
    ScorePlayer->Reset(false);
    ScorePlayer->Update();
    IsFirstInitialized = true;
    OnLoadEnd.Invoke();
  }
  _loadProgress = 1;
}

engine::Routine PlaySequence::ExecuteLoading() {
  LoadingManager* loading = LoadingManager::Ins();
  // An idle loading manager means that nobody started a load for this scene, so the sequence
  // starts one itself. Otherwise the load is already under way and is only waited for below.
  if (UserData::IsInitialized() && loading->IsIdle()) {
    // Opened on its own: the last selection, loaded through the manager.
    SongID = UserDatas::MiscData::LastSelectedSongID();
    DifficultID = UserDatas::MiscData::LastSelectedDifficultID();
    SceneResources* resources = SceneResources::Ins();
    // A selection already present in SceneResources is kept; the last one from the saved data only
    // fills a gap.
    if (!resources->SongID.IsValid()) {
      resources->SongID = SongID;
      resources->DifficultID = DifficultID;
    }
    engine::Scene* scene = engine::SceneManager::Get().GetActiveScene();
    // The load runs beside this routine, and its end is noticed by polling IsDone.
    if (scene) StartCoroutine(loading->LoadAndWait(scene->Name(), nullptr, resource()));
  }
  while (!loading->IsDone()) co_yield nullptr;
  // IsDone alone does not mean success, so the chart itself is checked before the play may start.
  if (!SceneResources::Ins()->IsScoreLoaded()) {
    co_yield AbortToSongSelect();
    co_return;
  }
  GoNext(eState::StartEffect);
}

engine::Routine PlaySequence::AbortToSongSelect() {
  engine::Log::Warning("PlaySequence: the play could not be loaded; back to song select.");
  co_yield DialogManager::Wait_Error(LoadErrorText);
  // Set before Done is entered. As it is not Result, EnterDone makes no result, and nothing is
  // sent on destruction because the play never started.
  ExitCode = eExitCode::SongSelect;
  GoNext(eState::Done);
}

engine::Routine PlaySequence::ExecuteStartEffect() {
  StopSlideSounds();
  SoundManager::SetPauseMute(false);
  RenderQueueResolver::Initialize();
  // Matches the first background's texture set below; ExecutePlay then starts no transition into
  // entry 0 if that entry is already current.
  BackGroundIndex = 0;
  const Score::EnvironmentConverter* environment = ScorePlayer->EnvCvt.get();
  const bool hasBackGrounds = environment && !environment->BackGroundList.empty();
  if (BackGroundObject* object = BackGround()) {
    object->Fader().EnableFader = hasBackGrounds;
    if (hasBackGrounds) object->Fader().SetTexture(environment->BackGroundList.front()->Index);
  }
  AnalyticsUtil::SendPlayStart(SongID, DifficultID);
  // OnDestroy sends the end of the play only if this was set.
  _isStarted = true;
  IsAllowLastJudge = false;
  // The first start uses the reset made in OnLoad. Later entries, such as a retry, reset the
  // player here before the handlers run.
  if (IsFirstInitialized) {
    OnStartEffect.Invoke();
    IsFirstInitialized = false;
  } else {
    ScorePlayer->Reset(false);
    OnStartEffect.Invoke();
  }
  co_yield Yield::WaitSkip(1.0f);

  const float boost = static_cast<float>(ID::SkillExtensions::GetSkillParam(SceneResources::Ins()->SkillTable,
                                                                            ID::SkillID::Boost));
  Presentation().CutInIn(boost, Gauge->RequireCount());
  co_yield Yield::Wait(0.5f);

  if (boost > 0.0f) {
    // The fill runs beside the effect, so its handle is kept for StopGaugeCoroutine to end it on a
    // retry.
    GaugeCoroutine = StartCoroutine(Gauge->SetGaugeContinuous(boost, 1.0f));
    Presentation().BoostEffectIn();
    co_yield Yield::WaitSkip(2.0f);
  }

  Presentation().CutInOut();
  co_yield Yield::Wait(1.0f);

  // Covers a gauge that is complete before the play begins, for example through the boost.
  if (Gauge->IsComplete()) Presentation().StatusTextIn();
  // The clock starts as the play begins; the play's first step already sees it.
  ScorePlayer->Play();
  GoNext(eState::Play);
}

void PlaySequence::UpdateBackGround() {
  if (BackGroundObject* object = BackGround()) object->Fader().Update(ScorePlayer->Second);
  if (BackGroundManager* manager = BackGroundManager::Ins(); manager && manager->CrossFadeObject && SecondCvt())
    manager->CrossFadeObject->UpdateFade(SecondCvt()->GetMeasureRatio(ScorePlayer->Second, 2.0f));
}

void PlaySequence::ExecutePlay() {
  const float second = ScorePlayer->Second;
  const Score::EnvironmentConverter* environment = ScorePlayer->EnvCvt.get();
  BackGroundObject* object = BackGround();
  if (object && environment && !environment->BackGroundList.empty() && SecondCvt()) {
    const auto& list = environment->BackGroundList;
    // A negative index means that no background entry has been reached yet.
    const int index = Score::RawListExtension::FindBeforeIndex(list, second);
    if (index >= 0 && index != BackGroundIndex) {
      const Score::Raw::BackGround& entry = *list[static_cast<size_t>(index)];
      const float start = SecondCvt()->GetSecond(entry.Grid());
      // Both ends go through the converter, so tempo changes within the transition count. If grids
      // 1000 and 1200 fall at 10.0 and 10.5 seconds, the fade lasts 0.5 seconds.
      const float end = SecondCvt()->GetSecond(entry.Grid() + entry.TransitionGrid);
      object->Fader().SetTransition(entry.Index, second, end - start);
    }
    // A negative index is stored as well. When the first entry starts late, this replaces the 0
    // from the start effect, and reaching entry 0 then starts its transition.
    BackGroundIndex = index;
  }

  // The flag makes this happen once per run; the start effect clears it again.
  if (!IsAllowLastJudge && ScorePlayer->IsLastJudgeAllowed()) {
    const PlayScore* score = PlayScore::Ins();
    if (score && score->Counter.IsFullCombo()) Presentation().PlayLastNoteEffect(score->Counter.IsAllPerfect());
    OnLastJudgeAllowed.Invoke();
    IsAllowLastJudge = true;
  }

  const int taps = ScorePlayer->TapPlayer->ActiveNoteCount();
  const int flicks = ScorePlayer->FlickPlayer->ActiveNoteCount();
  const int slides = ScorePlayer->SlidePlayer->ActiveNoteCount();
  // Draw indices start over only while no note that could be using them is active: the standard
  // ones wait for all three players, the slide ones for slides alone.
  if (taps == 0 && flicks == 0 && slides == 0) RenderQueueResolver::ResetStandardNoteIndex();
  if (slides == 0) RenderQueueResolver::ResetSlideNoteIndex();

  // The full-combo effect started above may outlast the last note, so the end banner waits for it.
  if (ScorePlayer->IsDone() && !Presentation().IsLastNoteEffectPlaying()) GoNext(eState::EndEffect);
}

engine::Routine PlaySequence::ExecutePause() {
  Presentation().ActorsPause();
  SoundManager::SetPauseMute(true);
  SE_System::Play(Tarnwick::SE_System::Cue::Play_Pause);
  ScorePlayer->IsPause(true);
  Presentation().OpenPauseDialog();
  // Gives the dialog a frame to open before it is asked whether it is done.
  co_yield nullptr;

  while (!Presentation().IsPauseDialogDone()) co_yield nullptr;
  const IPlayPresentation::PauseExit exit = Presentation().PauseDialogExitCode();
  if (exit == IPlayPresentation::PauseExit::Resume) {
    // The player gets a second to get ready; playback stays paused until Resume releases it.
    co_yield Yield::Wait(1.0f);
    Resume();
  } else if (exit == IPlayPresentation::PauseExit::Retry) {
    Retry();
  } else {
    ExitCode = eExitCode::SongSelect;
    // Resume is not called on this way out, so the mute has to be lifted here or it would last
    // into song select.
    SoundManager::SetPauseMute(false);
    GoNext(eState::Done);
  }
}

engine::Routine PlaySequence::ExecuteResume() {
  Presentation().ActorsResume();
  GoNext(eState::Play);
  co_return;
}

engine::Routine PlaySequence::ExecuteEndEffect() {
  // The gauge's OnPlayEnd handler runs in this call, so it comes before the status and death flag
  // are read for the banner.
  OnEndEffect.Invoke();
  Presentation().PlayResult(GetStatus(), Gauge->IsDeath);
  while (Presentation().IsPlayResultPlaying()) co_yield nullptr;
  // Has to be in place before Done is entered, because EnterDone makes the result only for this
  // code.
  ExitCode = eExitCode::Result;
  GoNext(eState::Done);
}

engine::Routine PlaySequence::ExecuteDone() {
  // Done is final: its work runs as it is entered, before the scene flow
  // (which sees IsDone in the same frame) can leave the scene.
  co_return;
}

void PlaySequence::EnterDone() {
  if (!ScorePlayer) return;
  ScorePlayer->IsPause(true);
  ScorePlayer->Dispose();
  // Leaving for song select skips the result and with it the saved records.
  if (ExitCode == eExitCode::Result) MakeResult();
}

void PlaySequence::Update() {
  ExitCodeSequence::Update();
  // Read after the base update, so a change of state made there already counts in this frame and a
  // disposed player is not updated.
  const eState state = State();
  if (state == eState::Loading || state == eState::Done || !ScorePlayer) return;
  UpdateBackGround();
  ScorePlayer->Update();
}

void PlaySequence::LateUpdate() {
  ExitCodeSequence::LateUpdate();
  const eState state = State();
  if (state == eState::Loading || state == eState::Done || !ScorePlayer || !ScorePlayer->SlidePlayer) return;
  // Runs after the Update calls of the frame, so the slides see the positions those have set.
  ScorePlayer->SlidePlayer->OnLateUpdate();
}

void PlaySequence::OnApplicationPause(bool pause) {
  ExitCodeSequence::OnApplicationPause(pause);
  if (!ScorePlayer || !ScorePlayer->Source) return;
  ISongPlayer& source = *ScorePlayer->Source;
  if (pause) {
    // Only a playback that ran is paused here, so only that one comes back.
    _isPausedByBackground = !source.IsPaused();
    if (_isPausedByBackground) source.Pause();
    return;
  }
  // The source gets back the state it had before the app went to the background. A playback that
  // was already paused then stays paused.
  if (_isPausedByBackground) source.Resume();
  _isPausedByBackground = false;
  // A return during Play ends in the pause dialog rather than in running notes. In Pause the
  // dialog is already there, and the start and end effects simply go on.
  if (State() != eState::Play) return;
  ScorePlayer->IsPause(true);
  GoNext(eState::Pause);
}

void PlaySequence::OnDestroy() {
  // A play that never started (its chart did not load) reports nothing.
  if (_isStarted) {
    // No result by now means that the play was left early, so one is made from the present counts
    // and marked as quit for the analytics.
    if (!CurrentResult) {
      CurrentResult = CreateResult();
      if (CurrentResult) CurrentResult->IsQuit = true;
    }
    if (CurrentResult) AnalyticsUtil::SendPlayEnd(*CurrentResult);
  }
  if (ScorePlayer && ScorePlayer->Source) ScorePlayer->Source->Stop();
  StopSlideSounds();
  ExitCodeSequence::OnDestroy();
}
