/*
 * Plays a conversation script remark by remark, through the states In, Display, Out and Done.
 * Initialize takes the script and builds the direction links. ExecuteDisplay shows the first
 * remark and then advances automatic ones, while the button handlers move by taps, Back and Skip.
 * These moves meet in SetIndex, which updates RemarkIndex and lets SetInfo bring direction,
 * pictures, text and sounds into line with it. While the skip question is open, SkipDialog holds
 * the display loop and the buttons still.
 */
#include "story/conversation/ConversationDialog.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Retarget.h"
#include "flow/audio/SE_Common.h"
#include "flow/audio/SE_Map.h"
#include "flow/audio/SE_Play.h"
#include "flow/audio/SE_System.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/YesNoDialog.h"
#include "framework/core/IOUtil.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "framework/ui/ReferenceSizeFitScaler.h"
#include "framework/ui/ScreenSizeFitter.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/ConversationAnimationTypeID.h"
#include "masterdata/ids/PersonID.h"
#include "story/StoryDebugFlags.h"
#include "story/conversation/ConversationInfo.h"
#include "story/conversation/ConversationPicture.h"
#include "story/conversation/ConversationTextArea.h"
#include "story/conversation/IConvDirection.h"
#include "story/conversation/RemarkInfo.h"

namespace Conversation {

TW_DEFINE_TYPE(ConversationDialog, "Conversation.ConversationDialog") {
  t.Implements<IDialog>();
  TW_FIELD(RootAnimator);
  TW_FIELD(ProgressButton);
  TW_FIELD(BackButton);
  TW_FIELD(SkipButton);
  TW_FIELD(ReferenceSizeFitter);
  TW_FIELD(FilterButtonFitter);
  TW_FIELD(PicturePool);
  TW_FIELD(TextArea);
  TW_FIELD(DirectionBehaviours);
  TW_METHOD(ExecuteIn);
  TW_METHOD(ExecuteDisplay);
  TW_METHOD(ExecuteOut);
  TW_METHOD(ExecuteDone);
}

namespace {

// A null behaviour, or one that is not a direction, gives null, which the callers test for.
IConvDirection* AsDirection(engine::Behaviour* behaviour) { return dynamic_cast<IConvDirection*>(behaviour); }

// The cue sheet a sound of the given kind plays from; none when not loaded.
std::shared_ptr<engine::CueSheet> SheetOf(const ConvCueInfo& cue) {
  using T = ID::ConversationAudioTypeID;
  // A voice is looked up by its person, while the sound effects use the sheet of their own player.
  // Null covers both a missing sheet and an unknown kind.
  switch (cue.TypeID.Value) {
    case T::ConvVoice: {
      if (!cue.Person.IsValid()) return nullptr;
      auto it = ID::PersonID::CueSheets.find(cue.Person.Value);
      return it == ID::PersonID::CueSheets.end() ? nullptr : it->second;
    }
    case T::SE_Map:
      return SE_Map::Player() ? SE_Map::Player()->Acb : nullptr;
    case T::SE_System:
      return SE_System::Player() ? SE_System::Player()->Acb : nullptr;
    case T::SE_Common:
      return SE_Common::Player() ? SE_Common::Player()->Acb : nullptr;
    case T::SE_Play:
      return SE_Play::Player() ? SE_Play::Player()->Acb : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

ID::ConversationID ConversationDialog::ConversationID() const {
  return Info ? Info->SourceID() : ID::ConversationID::Invalid;
}

const RemarkInfo* ConversationDialog::RemarkInfo() const {
  // RemarkIndex may lie outside the script, for instance when the script is empty; the result is
  // then null and SetInfo leaves the screen as it is.
  if (!Info || RemarkIndex < 0 || RemarkIndex >= static_cast<int>(Info->Infos.size())) return nullptr;
  return &Info->Infos[static_cast<std::size_t>(RemarkIndex)];
}

int ConversationDialog::BackAvailableIndex() const {
  if (!Info) return -1;
  const int count = static_cast<int>(Info->Infos.size());
  // Automatic remarks are passed over, as stepping back onto one would soon run forward again.
  // With AutoSkipSecond values of 0, 2, 0 and RemarkIndex 2, remark 1 is passed over and 0 is
  // returned. The std::min keeps the search inside the script.
  for (int i = std::min(RemarkIndex, count) - 1; i >= 0; --i)
    if (Info->Infos[static_cast<std::size_t>(i)].AutoSkipSecond <= 0) return i;
  return -1;
}

void ConversationDialog::Awake() {
  DialogBase<eState>::Awake();
  if (TextArea) TextArea->UpdateInfo(nullptr);
  // The pool's template is hidden; SetInfo activates the rented pictures.
  if (PicturePool.Original) PicturePool.Original->gameObject()->SetActive(false);
  // The callbacks hold a Ptr and test it, so a press that arrives after the dialog is gone does
  // nothing.
  engine::Ptr<ConversationDialog> self(this);
  if (ProgressButton) ProgressButton->SetCallback([self] {
    if (self) self->OnTap();
  });
  if (BackButton) {
    BackButton->SetCallback([self] {
      if (self) self->OnBack();
    });
  }
  if (SkipButton) SkipButton->SetCallback([self] {
    if (self) self->OnSkip();
  });
  // Without a script BackAvailableIndex gives -1, so Back starts out disabled.
  UpdateBackButton();
  if (DialogManager::IsExist() && ReferenceSizeFitter) ReferenceSizeFitter->SetScaler(DialogManager::Ins()->Scaler.Get());
  Source = std::make_shared<engine::SoundPlayer>();
  Source->Loop(false);
}

void ConversationDialog::Initialize(std::shared_ptr<ConversationInfo> script) {
  Info = std::move(script);
  // The links are rebuilt from the new script, or emptied without one, so that SetInfo does not
  // work with the ranges of an earlier script.
  if (Info) Info->MakeDirectionLinkList(DirectionLinks);
  else DirectionLinks.clear();
  for (const auto& behaviour : DirectionBehaviours)
    if (IConvDirection* direction = AsDirection(behaviour.Get())) direction->Dialog(this);
}

void ConversationDialog::UpdateBackButton() {
  if (BackButton) BackButton->SetInteractable(BackAvailableIndex() >= 0);
}

engine::Routine ConversationDialog::ExecuteIn() {
  _onOpen.Invoke();
  // Preloading runs beside the opening animation and is not waited for.
  StartCoroutine(PicturePool.PreloadAsync(kPreloadPictures, 1));
  co_yield nullptr;
  co_yield AnimatorExtensions::InWait(RootAnimator.Get());
  if (FilterButtonFitter) FilterButtonFitter->UpdateRect();
  GoNext(eState::Display);
}

engine::Routine ConversationDialog::ExecuteDisplay() {
  if (!Info || Info->Infos.empty()) {
    // Nothing to show and nothing a tap could advance: close rather than hold the screen.
    engine::Log::Error("Conversation " + ConversationID().EnumName() + " has no remarks to play.");
    GoNext(eState::Out);
    co_return;
  }
  // The first remark is set here and not in ExecuteIn, so its text and sounds start after the
  // opening animation.
  SetIndex(0, false);
  while (true) {
    // While the skip question is open, neither Escape nor the automatic advance acts, and the
    // remark's time stands still.
    if (!SkipDialog) {
      // Escape closes without a question, but not while another dialog is the current one.
      if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && DialogManager::IsExist() &&
          DialogManager::Ins()->IsCurrent(this)) {
        GoNext(eState::Out);
        co_return;
      }
      const Conversation::RemarkInfo* r = RemarkInfo();
      bool due = false;
      if (r) {
        // A plain remark is due once its time has passed: with AutoSkipSecond 2, on the first
        // frame where CurrentRemarkTime is above 2. With a direction, IsDone decides the moment
        // and AutoSkipSecond merely marks the remark as automatic.
        if (!r->DirectionInfo.DirectionID.IsValid() || !CurrentDirection)
          due = r->AutoSkipSecond > 0 && CurrentRemarkTime > r->AutoSkipSecond;
        else
          due = r->AutoSkipSecond > 0 && CurrentDirection->IsDone();
      }
      // If the text is still being written out, OnNextIndex just completes it. The time is not
      // reset then, so the remark is still due on the next frame and the dialog moves on.
      if (due)
        OnNextIndex(false);
      else
        CurrentRemarkTime += engine::Time::DeltaTime();
      // OnNextIndex may have left Display after the last remark, and this routine must not go on
      // handling remarks then.
      if (State() != eState::Display) co_return;
    }
    co_yield nullptr;
  }
}

void ConversationDialog::OnNextIndex(bool isPlaySE) {
  // The first call completes a text that is still appearing, and the next one advances. Automatic
  // advance and taps share this rule.
  if (TextArea && !TextArea->IsCompleted()) {
    TextArea->Skip();
    return;
  }
  // With 5 remarks, index 4 is the last, and advancing from it closes the dialog.
  if (!Info || RemarkIndex >= static_cast<int>(Info->Infos.size()) - 1) {
    GoNext(eState::Out);
    return;
  }
  SetIndex(RemarkIndex + 1, false);
  if (isPlaySE) SE_Common::Play(SE_Common::Cue::Touch_Common);
}

// Taps, Back and Skip act only while the conversation is shown, so a press
// during the closing can neither show a remark nor close the dialog twice.
void ConversationDialog::OnTap() {
  if (State() != eState::Display || SkipDialog) return;
  try {
    const Conversation::RemarkInfo* r = RemarkInfo();
    if (!r) return;
    if (r->DirectionInfo.DirectionID.IsValid() && CurrentDirection) {
      // Until it is done the direction takes the touches itself.
      if (CurrentDirection->IsDone()) OnNextIndex(true);
      return;
    }
    OnNextIndex(true);
  } catch (const std::exception& e) {
    IOUtil::PutQualifiedLog(e);
  }
}

void ConversationDialog::OnBack() {
  if (State() != eState::Display || SkipDialog) return;
  const int index = BackAvailableIndex();
  if (index < 0) return;
  // Passing true shows the text in full and leaves out entrance animations, as the player has been
  // past this remark before.
  SetIndex(index, true);
  SE_Common::Play(SE_Common::Cue::Touch_Common);
}

void ConversationDialog::OnSkip() {
  if (!IsPlaying() || SkipDialog) return;
  // A conversation already achieved closes at once; otherwise the player is asked first.
  const bool completed = ConversationID().IsAchieved() || StoryDebugFlags::IsAutoCompOrdeal();
  SE_Common::PlayPositive();
  if (completed) {
    GoNext(eState::Out);
    return;
  }
  engine::Ptr<ConversationDialog> self(this);
  // Holding the question in SkipDialog is what pauses the conversation. The answer clears it
  // first, so that a No lets play resume.
  SkipDialog = DialogManager::Add_YesNo(kSkipQuestion, nullptr, {}, [self](::YesNoDialog* question) {
    if (!self) return;
    self->SkipDialog = nullptr;
    // The state is checked again, because it may have changed between the question and the answer.
    if (question->IsYes() && self->IsPlaying()) self->GoNext(eState::Out);
  });
}

void ConversationDialog::SetIndex(int index, bool isBack) {
  CurrentRemarkTime = 0;
  BeforeIndex = RemarkIndex;
  // RemarkIndex has to change before SetInfo runs: RemarkInfo() reads it, the link search compares
  // against it, and the directions fetch it from the dialog.
  RemarkIndex = index;
  SetInfo(RemarkInfo(), isBack);
  UpdateBackButton();
}

void ConversationDialog::SetInfo(const Conversation::RemarkInfo* remark, bool isSkip) {
  if (!remark) return;
  // 1. The link whose range holds the remark.
  const DirectionLink* link = nullptr;
  for (const DirectionLink& l : DirectionLinks) {
    // A link with fewer than two entries has no start and end, so it spans no range.
    if (l.DirectionInfos.size() < 2) continue;
    // Both ends count: entries at remarks 3 and 6 hold remarks 3 to 6. The first link that fits is
    // taken.
    if (l.DirectionInfos.front().RemarkIndex <= RemarkIndex && RemarkIndex <= l.DirectionInfos.back().RemarkIndex) {
      link = &l;
      break;
    }
  }
  // 2. The direction it needs, which stays chosen.
  if (link || remark->DirectionInfo.DirectionID.IsValid()) {
    // The remark's own direction goes before the link's; the link fills in for remarks inside a
    // range that name none.
    ID::ConversationDirectionID id = remark->DirectionInfo.DirectionID;
    if (!id.IsValid() && link)
      if (const DirectionLink::Data* d = link->GetLastData(RemarkIndex)) id = d->Info.DirectionID;
    // The ID doubles as the index into DirectionBehaviours, so the order of that list in the
    // layout has to match the ID values.
    if (id.IsValid() && id.IntValue() < static_cast<int>(DirectionBehaviours.size())) {
      engine::Behaviour* behaviour = DirectionBehaviours[static_cast<std::size_t>(id.IntValue())].Get();
      if (IConvDirection* direction = AsDirection(behaviour)) {
        // A script set without Initialize (the conversation checker's) still owns its direction.
        if (!direction->Dialog()) direction->Dialog(this);
        // Later remarks without a direction still reach this one through the SetIndex call below,
        // which gives it the chance to hide itself.
        CurrentDirection = direction;
        // A direction may have disabled itself when it was last hidden, so it is enabled before it
        // gets the remark.
        behaviour->SetEnabled(true);
      }
    }
  }
  // 3.
  if (CurrentDirection) CurrentDirection->SetIndex(remark, link);
  // 4.
  Rent(static_cast<int>(remark->SpriteInfos.size()));
  // 5.
  if (TextArea) {
    // An animation-only remark keeps the text on screen and completes it, so that the next tap is
    // not spent on finishing old text.
    if (remark->IsAnimationOnly) {
      TextArea->Skip();
    } else {
      TextArea->UpdateInfo(remark);
      if (isSkip) TextArea->Skip();
    }
  }
  // 6.
  for (std::size_t i = 0; i < remark->SpriteInfos.size() && i < Pictures.size(); ++i) {
    const SpriteInfo& e = remark->SpriteInfos[i];
    ConversationPicture* p = Pictures[i].Get();
    if (!p) continue;
    p->gameObject()->SetActive(true);
    // The picture is first set without an animation, and then a second time with one if the entry
    // names a valid ID.
    p->UpdateSprite(ID::ConversationAnimationID::Invalid, e);
    if (e.IsActive) p->transform()->SetAsLastSibling();
    if (e.AnimationID.IsValid()) {
      // On the way back, animations of type In are replaced by Invalid, while other types still
      // play.
      const bool skipEntrance = isSkip && e.AnimationID.AnimationTypeID() == ID::ConversationAnimationTypeID::In;
      p->UpdateSprite(skipEntrance ? ID::ConversationAnimationID::Invalid : e.AnimationID, e);
    }
  }
  // 7.
  PlaySounds(*remark);
}

void ConversationDialog::PlaySounds(const Conversation::RemarkInfo& remark) {
  if (!Source) return;
  for (const ConvSoundInfo& s : remark.SoundInfos) {
    std::shared_ptr<engine::CueSheet> sheet = SheetOf(s.CueInfo);
    if (!sheet) {
      // A voice whose sheet did not load is left out; the remark goes on without it.
      engine::Log::Info("Conversation sound " + s.ToString() + " is left out: its cue sheet is not loaded.");
      continue;
    }
    // One player serves the whole list, so cue, volume and angle are set anew before each Start.
    Source->SetCue(sheet, s.CueInfo.CueName);
    Source->SetVolume(s.Volume);
    Source->SetPan3dAngle(s.Pan * kPanDegrees);
    Source->Start();
  }
}

void ConversationDialog::Rent(int count) {
  // The old pictures go back before new ones are rented, so the pool can hand the same objects out
  // again.
  for (const auto& p : Pictures)
    if (p) PicturePool.Return(p.Get());
  Pictures.clear();
  for (int i = 0; i < count; ++i) {
    ConversationPicture* p = PicturePool.Rent();
    // Moving each one to the end puts the pictures in slot order among their siblings, and
    // Pictures[i] matches SpriteInfos[i].
    p->transform()->SetAsLastSibling();
    Pictures.emplace_back(p);
  }
}

engine::Routine ConversationDialog::ExecuteOut() {
  // Listeners hear of the exit before the closing animation; the closed event follows in
  // ExecuteDone.
  _onExit.Invoke();
  co_yield AnimatorExtensions::OutWait(RootAnimator.Get(), false);
  GoNext(eState::Done);
}

engine::Routine ConversationDialog::ExecuteDone() {
  // The pictures are returned before the pool is disposed of, and the list is cleared so that it
  // keeps no pointers to them.
  for (const auto& p : Pictures)
    if (p) PicturePool.Return(p.Get());
  Pictures.clear();
  PicturePool.Dispose();
  // The exit code is set before the closed event, so listeners can already read it, and the object
  // is destroyed after they have run.
  SetExitCode(0);
  _onCloseed.Invoke();
  engine::Object::Destroy(gameObject());
  co_return;
}

void ConversationDialog::OnCloned(const engine::CloneMap& map) {
  DialogBase<eState>::OnCloned(map);
  engine::Retarget(RootAnimator, map);
  engine::Retarget(ProgressButton, map);
  engine::Retarget(BackButton, map);
  engine::Retarget(SkipButton, map);
  engine::Retarget(ReferenceSizeFitter, map);
  engine::Retarget(FilterButtonFitter, map);
  // The pool maps its own references; the plain pointers around it go through engine::Retarget.
  PicturePool.Retarget(map);
  engine::Retarget(TextArea, map);
  for (auto& behaviour : DirectionBehaviours) engine::Retarget(behaviour, map);
}

}  // namespace Conversation
