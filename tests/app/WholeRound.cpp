/*
 * Moves the whole game from scene to scene by tapping its controls and stepping frames until the
 * awaited state shows. The waiting methods cover one scene each and give false or null when it
 * doesn't come; PlayOneRound chains them from home through a play and back, and stops early when a
 * scene or control it needs is not there. The counting methods take stock of what is alive, so
 * that rounds can be compared.
 */
#include "tests/app/WholeRound.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SceneResultInfo.h"
#include "flow/scene/SequenceManager.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/SongID.h"
#include "play/note/INoteBase.h"
#include "play/notes/SlideNoteVertex.h"
#include "play/sequence/PlaySequence.h"
#include "scenes/characters/levelup/LevelUpDialog.h"
#include "scenes/home/HomeSequence.h"
#include "scenes/result/ResultSequence.h"
#include "scenes/settings/OptionDialog.h"
#include "scenes/songselect/DifficultSelector.h"
#include "scenes/songselect/DifficultSelectorLine.h"
#include "scenes/songselect/SongInfo.h"
#include "scenes/songselect/SongSelectSequence.h"
#include "scenes/title/TitleSequence.h"

namespace tw::test {

using Flow = SequenceManager::eState;
using HomeScene::HomeSequence;
using ResultScene::ResultSequence;
using ID::DifficultID;
using ID::SongID;

WholeRound::Resident WholeRound::Now() const {
  const engine::Scene* persistent = engine::SceneManager::Get().DontDestroyOnLoadScene();
  int notes = 0, sceneNotes = 0;
  for (engine::Component* c : runtime->AllComponents()) {
    // A null component fails both casts and is skipped here, before gameObject() is asked.
    if (!dynamic_cast<Score::Objects::INoteBase*>(c) && !dynamic_cast<Score::Objects::SlideNoteVertex*>(c)) continue;
    ++notes;
    // Notes in the persistent scene or in no scene are left out, so what remains belongs to a
    // scene that can be left behind.
    if (c->gameObject()->scene() && c->gameObject()->scene() != persistent) ++sceneNotes;
  }
  return {runtime->ObjectCount(), runtime->Service<engine::SoundSystem>().VoiceCount(),
          static_cast<int>(runtime->RunningRoutineOwners().size()), notes, sceneNotes};
}

std::set<std::string> WholeRound::ScenesHoldingObjects() const {
  std::set<std::string> names;
  for (engine::Component* c : runtime->AllComponents())
    if (c && c->gameObject()->scene()) names.insert(c->gameObject()->scene()->Name());
  return names;
}

std::set<std::string> WholeRound::ScenesRunningRoutines() const {
  std::set<std::string> names;
  for (const engine::Behaviour* owner : runtime->RunningRoutineOwners())
    names.insert(owner->gameObject()->scene() ? owner->gameObject()->scene()->Name() : "(no scene)");
  return names;
}

bool WholeRound::TitleShown() {
  return StepUntil([] { return TitleSequence::Ins() && TitleSequence::Ins()->State() == TitleSequence::eState::Display; });
}

HomeSequence* WholeRound::HomeShown() {
  if (!StepUntil([] {
        return SequenceManager::Ins()->State() == Flow::Home && HomeSequence::Ins() &&
               HomeSequence::Ins()->IsTransitinalable();
      }))
    return nullptr;
  Step(60);  // the header and the pictures come in
  return HomeSequence::Ins();
}

SongSelectSequence* WholeRound::SongSelectShown() {
  if (!StepUntil([] {
        return SequenceManager::Ins()->State() == Flow::SongSelect && LoadingManager::Ins()->IsDone() &&
               SongSelectSequence::Ins() && SongSelectSequence::Ins()->State() == SongSelectSequence::eState::Display;
      }))
    return nullptr;
  Step(30);
  return SongSelectSequence::Ins();
}

ResultSequence* WholeRound::ResultShown() {
  auto idle = [] {
    return SequenceManager::Ins()->State() == Flow::Result && LoadingManager::Ins()->IsDone() &&
           ResultSequence::Ins() && ResultSequence::Ins()->State() == ResultSequence::eState::DispIdle;
  };
  // Loops by hand where the other waits use StepUntil, because a level-up dialog may stand in the
  // way and has to be tapped closed.
  for (int frames = 0; !idle(); ++frames) {
    // 7200 frames, two minutes at 60 a second. The wait starts while an auto play is still
    // running, so it has to cover the rest of the song.
    if (frames > 60 * 120) return nullptr;
    auto* levelUp = engine::FindObjectOfType<LevelUp::LevelUpDialog>();
    if (levelUp && levelUp->IsTransitionable() && levelUp->CloseButton) {
      ++levelUps;
      TapControl(levelUp->CloseButton.Get());
      // Gives the dialog time to close; the next pass could otherwise find it again and count the
      // same level-up twice.
      Step(30);
    }
    Step();
  }
  Step(30);  // the buttons' fade
  return ResultSequence::Ins();
}

UserDatas::ScoreResult WholeRound::PlayOneRound(const std::string& shots) {
  Round round;
  round.shots = shots;
  return PlayOneRound(round);
}

// Failures use EXPECT and a return, since gtest's ASSERT macros need a void function. An early
// return can give a default result, so callers check HasFailure() before they rely on it.
UserDatas::ScoreResult WholeRound::PlayOneRound(const Round& round) {
  auto shot = [&](const char* scene) {
    if (!round.shots.empty()) SaveScreenshot(round.shots + scene);
  };
  UserDatas::ScoreResult played;
  HomeSequence* home = HomeSequence::Ins();
  EXPECT_TRUE(home);
  if (!home) return played;
  const bool isAuto = !round.play;
  // Set in each round before the play is entered, so that a touched round doesn't inherit auto
  // play from an earlier one.
  SceneResources::Ins()->IsAuto = isAuto;
  TapControl(home->MusicButton.Get());
  SongSelectSequence* select = SongSelectShown();
  EXPECT_TRUE(select) << "home's music button leads to song select";
  if (!select) return played;
  EXPECT_EQ(select->SongID(), SongID(SongID::u001));
  // Song select may already open at the round's difficulty, as after an earlier round, and then
  // there is nothing to tap.
  if (select->DifficultID() != round.difficulty) {
    SongSelect::DifficultSelectorLine* button = nullptr;
    for (const auto& line : select->DifficultSelector()->LineObjects)
      if (line && line->DifficultIDValue() == round.difficulty) button = line.Get();
    EXPECT_TRUE(button) << "a button for " << round.difficulty.EnumName();
    if (!button) return played;
    TapControl(button);
    Step(10);
  }
  EXPECT_EQ(select->DifficultID(), round.difficulty);
  shot("songselect");

  TapControl(SongSelect::SongInfo::Ins()->PlayButton.Get());
  // The settings dialog asks to confirm the note speed first; its enter button starts the play.
  Option::OptionDialog* confirm = nullptr;
  // The condition stores the dialog as it looks for it, so confirm is still null afterwards when
  // none turned up within the 240 frames.
  EXPECT_TRUE(StepUntil(
      [&] { return (confirm = engine::FindObjectOfType<Option::OptionDialog>()) && confirm->IsTransitionable(); }, 240))
      << "the play confirmation opens";
  if (!confirm) return played;
  shot("playconfirm");
  TapControl(confirm->PlayConfirmEnterButton.Get());
  const bool playing = StepUntil(
      [] {
        return SequenceManager::Ins()->State() == Flow::Play && PlaySequence::Ins() &&
               PlaySequence::Ins()->State() == PlaySequence::eState::Play;
      },
      60 * 30);
  EXPECT_TRUE(playing) << "the play starts";
  if (!playing) return played;
  EXPECT_EQ(PlaySequence::Ins()->SongID, SongID(SongID::u001));
  EXPECT_EQ(PlaySequence::Ins()->DifficultID, round.difficulty);
  EXPECT_EQ(PlaySequence::Ins()->IsAuto, isAuto) << "auto play as the hand-over says";
  if (isAuto) {
    // Four seconds in at 60 frames a second, for a picture of the running play; ResultShown waits
    // out the rest.
    Step(60 * 4);
    shot("play");
  } else {
    round.play();
  }

  ResultSequence* result = ResultShown();
  EXPECT_TRUE(result) << "the play's end leads to its result";
  if (!result || !ResultSequence::Info() || !ResultSequence::Info()->LastResult) return played;
  shot("result");
  // Copied out before OK is tapped, because the result scene is left after that.
  played = *ResultSequence::Info()->LastResult;
  lastTotalTP = ResultSequence::Info()->GetTotalTP();

  TapControl(result->OkButton.Get());
  // Fetched anew: the pointer from before the play belongs to a song select that has since been
  // left.
  select = SongSelectShown();
  EXPECT_TRUE(select) << "the result's OK leads to song select";
  if (!select) return played;
  EXPECT_EQ(select->SongID(), SongID(SongID::u001)) << "at the song just played";
  TapControl(SongSelect::SongInfo::Ins()->BackButton.Get());
  EXPECT_TRUE(HomeShown()) << "song select's back leads home";
  return played;
}

}  // namespace tw::test
