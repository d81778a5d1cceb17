/*
 * Fades an illustration in and out over a conversation, driven by the dialog's remark changes and
 * by touches. The dialog calls the two-argument SetIndex, which starts the fade for a remark with
 * its own direction and then calls SetIndex(int) to settle texture and visibility for the current
 * place in the range. The Execute routines run the fades, and Update lets a touch cut them short.
 * EventType decides the path: InOut walks through In, Display, Out and Done, while In and Out each
 * end in Done after one fade. The dialog reads IsDone to know when it may go on.
 */
#include "story/conversation/ConvDirection_InsertIllust.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "flow/cache/AssetsCache.h"
#include "framework/core/TextParse.h"
#include "framework/statemachine/Yield.h"
#include "story/conversation/ConversationDialog.h"
#include "story/conversation/ConversationInfo.h"
#include "story/conversation/DirectionLink.h"
#include "story/conversation/RemarkInfo.h"

namespace Conversation {

TW_DEFINE_TYPE(ConvDirection_InsertIllust, "Conversation.ConvDirection_InsertIllust") {
  t.Implements<IConvDirection>();
  TW_FIELD(MainImage);
  TW_FIELD(CanvasGroup);
  TW_FIELD(FilterImage);
  TW_METHOD(ExecuteIn);
  TW_METHOD(ExecuteDisplay);
  TW_METHOD(ExecuteOut);
  TW_METHOD(ExecuteDone);
}

TW_DEFINE_TYPE(ConvDirection_InsertIllust_Back, "Conversation.ConvDirection_InsertIllust_Back") {}

bool ConvDirection_InsertIllust::IsTouch() {
  // A finger counts when it goes down, the mouse when its button comes up.
  for (const engine::Touch& touch : engine::Input::Touches())
    if (touch.phase == engine::TouchPhase::Began) return true;
  return engine::Input::GetMouseButtonUp(0);
}

const DirectionInfo* ConvDirection_InsertIllust::DirectionInfo() const {
  return remark_ ? &remark_->DirectionInfo : nullptr;
}

void ConvDirection_InsertIllust::SetAlpha(float alpha) {
  if (CanvasGroup) CanvasGroup->SetAlpha(alpha);
}

void ConvDirection_InsertIllust::Show(bool on) {
  if (CanvasGroup) CanvasGroup->gameObject()->SetActive(on);
}

void ConvDirection_InsertIllust::SetIndex(const Conversation::RemarkInfo* remark,
                                          const Conversation::DirectionLink* link) {
  remark_ = remark;
  link_ = link;
  // RemarkIndex is copied from the dialog, so the dialog has to update its own index before it
  // calls here; without a dialog it is -1.
  RemarkIndex = dialog_ ? dialog_->RemarkIndex : -1;
  if (remark && remark->DirectionInfo.DirectionID.IsValid()) {
    const Conversation::DirectionInfo& info = remark->DirectionInfo;
    Show(true);
    SetAlpha(0);
    // Remembering the index lets SetIndex(int) tell whether an InOut illustration belongs to the
    // current remark or to an earlier one.
    RemarkDirectionIndex = RemarkIndex;
    GoNext(eState::In);
    SetType(info);
    // Argument 0 is the event type, 1 and 2 are x and y. Both numbers are read before the position
    // is set, so one that does not parse leaves the image where it was.
    if (info.Argments.size() >= 3) {
      try {
        const float x = TextParse::Single(info.Argments[1]);
        const float y = TextParse::Single(info.Argments[2]);
        if (MainImage) MainImage->rectTransform()->SetAnchoredPosition({x, y});
      } catch (const std::exception& e) {
        engine::Log::Error(e.what());
      }
    }
    // An Out remark replaces the In state requested above. Full opacity is needed at once, because
    // the fade out counts down from 1.
    if (EventType == eEventType::Out) {
      // The illustration is up and fades out from here.
      SetAlpha(1);
      SetEnabled(true);
      Show(true);
      GoNext(eState::Out);
    }
    if (FilterImage) FilterImage->SetActive(EventType == eEventType::InOut);
  }
  SetIndex(RemarkIndex);
}

void ConvDirection_InsertIllust::SetType(const Conversation::DirectionInfo& info) {
  if (info.Argments.empty() || info.Argments[0].empty()) {
    EventType = eEventType::InOut;
    return;
  }
  try {
    // The number follows the order of the enum: "0" is InOut, "1" is In and "2" is Out. Text that
    // does not parse is logged and EventType keeps its earlier value.
    EventType = static_cast<eEventType>(TextParse::Int32(info.Argments[0]));
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  }
}

void ConvDirection_InsertIllust::SetIndex(int r) {
  const DirectionLink::Data* d = link_ ? link_->GetLastData(r) : nullptr;
  // This branch handles illustrations that span remarks. The type is read again from the link's
  // entry for r, as the current remark may carry no direction of its own.
  if ((EventType == eEventType::In || EventType == eEventType::Out) && d) {
    SetType(d->Info);
    // With a start at remark 3 and r = 5, 3 < 5 holds and the picture stands at full opacity. At r
    // = 3 the test fails, which leaves the opacity to the fade in.
    if (EventType == eEventType::In && d->RemarkIndex < r) {
      SetAlpha(1);
      SetEnabled(true);
      Show(true);
    }
    // The end entry lies behind r, so the range is over and the picture is hidden.
    if (EventType == eEventType::Out && d->RemarkIndex < r) {
      SetAlpha(0);
      SetEnabled(false);
      Show(false);
    }
    SetTexture(d->Info.AdditionalAssets.empty() ? nullptr : &d->Info.AdditionalAssets[0]);
    // The tap that moved the dialog on may still be visible to Update. Without this flag it could
    // send the new fade straight to Done.
    IsProceedTouch = true;
    return;
  }
  // An InOut illustration is shown on the remark that brought it; on a later remark the indices
  // differ and the code below hides it.
  if (EventType == eEventType::InOut && RemarkIndex == RemarkDirectionIndex) {
    SetTexture(remark_ && !remark_->DirectionInfo.AdditionalAssets.empty() ? &remark_->DirectionInfo.AdditionalAssets[0]
                                                                           : nullptr);
    GoNext(eState::In);
    return;
  }
  SetAlpha(0);
  SetEnabled(false);
  Show(false);
  // Nothing is shown, so nothing is left to wait for: a start remark whose
  // range has no end would otherwise hold the dialog for good.
  if (State() != eState::Done) GoNext(eState::Done);
}

void ConvDirection_InsertIllust::SetTexture(const std::string* address) {
  // A missing address and a texture that is not in the cache end the same way: an error is logged
  // and the image is cleared.
  std::shared_ptr<engine::Texture> texture = address ? AssetsCache::Get<engine::Texture>(*address) : nullptr;
  if (!texture) {
    engine::Log::Error("The illustration " + (address ? "\"" + *address + "\"" : std::string("(none)")) +
                       " is not a cached texture.");
    if (MainImage) MainImage->SetTexture(nullptr);
    return;
  }
  if (!MainImage) return;
  MainImage->SetTexture(texture);
  // The image takes the texture's own size, so a texture of 800 by 600 gives a size delta of 800
  // by 600.
  MainImage->rectTransform()->SetSizeDelta(
      {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
}

void ConvDirection_InsertIllust::Update() {
  StateMonoBehavior<eState>::Update();
  if (!IsProceedTouch) {
    const bool touch = IsTouch();
    // One touch moves one step. A touch during the fade in jumps to Display, the next starts the
    // fade out, and another during that fade ends it.
    if (EventType == eEventType::InOut && touch) {
      if (State() == eState::In)
        GoNext(eState::Display);
      else if (State() == eState::Display)
        GoNext(eState::Out);
      else if (State() == eState::Out)
        GoNext(eState::Done);
    } else if ((EventType == eEventType::In || EventType == eEventType::Out) && State() != eState::Done && touch) {
      GoNext(eState::Done);
    }
  }
  // The flag is cleared on each update, so a remark change blocks touches for one update and no
  // longer.
  IsProceedTouch = false;
}

float ConvDirection_InsertIllust::HoldSecond() const {
  const DirectionLink::Data* d = link_ ? link_->GetLastData(RemarkIndex) : nullptr;
  if (!d || !dialog_ || !dialog_->Info) return 0;
  const auto& remarks = dialog_->Info->Infos;
  // The index comes from the link and is checked against the script before it is used.
  if (d->RemarkIndex < 0 || d->RemarkIndex >= static_cast<int>(remarks.size())) return 0;
  const float autoSkip = remarks[static_cast<std::size_t>(d->RemarkIndex)].AutoSkipSecond;
  // One second is taken off for the fade, which lasts 1 second by default: an AutoSkipSecond of 3
  // gives a hold of 2, for 3 seconds in all. Values of 1 or less give no hold.
  return autoSkip > 1 ? autoSkip - 1 : 0;
}

engine::Routine ConvDirection_InsertIllust::ExecuteIn() {
  SetAlpha(0);
  const float inTime = InTime;
  auto fadeIn = [this, inTime](float elapsed) { SetAlpha(elapsed / inTime); };
  co_yield Yield::ExecSecond(inTime, fadeIn);
  if (const float hold = HoldSecond(); hold > 0) co_yield Yield::Wait(hold);
  // An In illustration goes straight to Done so that the dialog can move on, while ExecuteDone
  // keeps the picture up.
  GoNext(EventType == eEventType::In ? eState::Done : eState::Display);
}

engine::Routine ConvDirection_InsertIllust::ExecuteDisplay() {
  // A touch can end the fade in early, so full opacity is set here again.
  SetAlpha(1);
  co_yield nullptr;
  // Held until a touch (see Update).
  while (true) co_yield nullptr;
}

engine::Routine ConvDirection_InsertIllust::ExecuteOut() {
  const float outTime = OutTime;
  // The opacity falls evenly: a quarter of the way through outTime it is 0.75.
  auto fadeOut = [this, outTime](float elapsed) { SetAlpha(1 - elapsed / outTime); };
  co_yield Yield::ExecSecond(outTime, fadeOut);
  if (const float hold = HoldSecond(); hold > 0) co_yield Yield::Wait(hold);
  GoNext(eState::Done);
}

engine::Routine ConvDirection_InsertIllust::ExecuteDone() {
  if (EventType == eEventType::In) {
    // Stays up for the remarks of its range.
    SetAlpha(1);
  } else {
    // InOut and Out both finish hidden, also when a touch or Skip ended the fade before it reached
    // 0.
    SetAlpha(0);
    Show(false);
  }
  co_yield nullptr;
}

void ConvDirection_InsertIllust::OnCloned(const engine::CloneMap& map) {
  StateMonoBehavior<eState>::OnCloned(map);
  engine::Retarget(MainImage, map);
  engine::Retarget(CanvasGroup, map);
  engine::Retarget(FilterImage, map);
}

}  // namespace Conversation
