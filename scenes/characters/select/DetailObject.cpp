/*
 * Lets the player browse the unlocked characters for one role, showing the picture, name and
 * skills of the one the slider targets. Initialize builds SelectableActorList and copies it to the
 * slider's Source, so an index means the same character in both. A slider move comes back through
 * onIndexChanged to SetSelectIndex, which refreshes the info, the icons and the decide button. The
 * states run In, Idle, Out, Done, and Close leaves Idle with the answer in ExitCode. Start has to
 * run before Initialize, because it empties the slider.
 */
#include "scenes/characters/select/DetailObject.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "flow/audio/SE_Common.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/TWButton.h"
#include "masterdata/catalogues/ReleasableContentIDExtensions.h"
#include "masterdata/ids/PictureMaskID.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorStatus.h"
#include "save/actor/ActorStatusFiles.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/UserData.h"
#include "scenes/characters/PictureClipImage.h"
#include "scenes/characters/growth/ItemInfoObject.h"
#include "scenes/characters/select/ActorSelectIcon.h"
#include "scenes/characters/select/ActorSelectSlider.h"

namespace ActorSelect {

TW_DEFINE_TYPE(DetailObject, "ActorSelect.DetailObject") {
  TW_FIELD(Animator);
  TW_FIELD(ActorImage);
  TW_FIELD(DecideButton);
  TW_FIELD(CloseButton);
  TW_FIELD(NameInfo);
  TW_FIELD(ActorSelectorLayoutElement);
  TW_FIELD(Slider);
  TW_FIELD(IconOriginal);
  TW_FIELD(SkillInfoLayoutGroup);
  TW_FIELD(ItemInfo);
  TW_FIELD(SkillLines);
  TW_METHOD(ExecuteIn);
  TW_METHOD(ExecuteIdle);
  TW_METHOD(ExecuteOut);
  TW_METHOD(ExecuteDone);
}

namespace {

std::shared_ptr<UserDatas::ActorStatus> StatusOf(ID::ActorID id) {
  return UserDatas::ActorStatusFiles::Ins().Load(UserDatas::ActorStatusKey(id), true);
}

}  // namespace

void DetailObject::Awake() {
  StateMonoBehavior<eState>::Awake();
  engine::Ptr<DetailObject> self(this);
  // ItemInfo is given its page before it is updated or gets its listener further down.
  if (ItemInfo) ItemInfo->Initialize(this);
  if (CloseButton) CloseButton->SetCallback([self] {
      if (!self) return;
      SE_Common::PlayNegative();
      self->Close(eExitCode::Close);
    });
  if (DecideButton) DecideButton->SetCallback([self] {
      if (!self) return;
      SE_Common::PlayPositive();
      self->Close(eExitCode::SkillChange);
    });
  if (ItemInfo) {
    ItemInfo->UpdateStatus();
    ItemInfo->OnItemUsed([self] {
      // A used item can change the character's status, so the info is loaded and shown again.
      // Without a slider there is no selected character to show.
      if (self && self->Slider) self->UpdateActorInfo(self->SelectedActorID());
    });
  }
}

void DetailObject::Start() {
  StateMonoBehavior<eState>::Start();
  if (ActorSelectSlider* slider = Slider.Get()) {
    if (ActorSelectorLayoutElement) slider->m_Size = ActorSelectorLayoutElement->MinHeight();
    slider->SetOriginAtCenter();
    engine::Ptr<DetailObject> self(this);
    // A new target index refreshes the whole page, while a change of the displayed views only
    // needs the icons assigned again.
    slider->onIndexChanged = [self] {
      if (!self || !self->Slider) return;
      self->SetSelectIndex(self->Slider->TargetIndex);
      if (self->ItemInfo) self->ItemInfo->UpdateStatus();
    };
    slider->onDisplayChanged = [self] {
      if (self) self->UpdateIcons();
    };
    if (slider->m_Content) {
      engine::Transform* content = slider->m_Content.Get();
      // Clears out children already placed in the content. Going from the last to the first keeps
      // the remaining indices valid even if a child leaves the list at once.
      for (int i = content->ChildCount() - 1; i >= 0; --i) engine::Object::Destroy(content->GetChild(i)->gameObject());
    }
    // Drops the references to the views just destroyed, so that Create starts from an empty list.
    slider->Objects.clear();
  }
  if (ItemInfo) ItemInfo->UpdateStatus();
}

void DetailObject::Update() { StateMonoBehavior<eState>::Update(); }

void DetailObject::Initialize(TopObject::eExitCode mode, ID::ActorID actorID) {
  Mode = mode;
  ExitCode = eExitCode::Invalid;
  // The page is reused for each role, so the list is built anew on each visit. It stays empty when
  // there is no unlock data.
  SelectableActorList.clear();
  UserDatas::UnlockData* unlock = UserData::Unlock();
  for (ID::ActorID id : ID::ReleasableContentIDExtensions::WhereDisplay(ID::ActorID::MakeList(), false))
    if (unlock && unlock->IsUnlocked(id)) SelectableActorList.push_back(id);
  // Characters with the same OrderIndex keep the order in which they were added.
  std::stable_sort(SelectableActorList.begin(), SelectableActorList.end(),
                   [](ID::ActorID a, ID::ActorID b) { return a.OrderIndex() < b.OrderIndex(); });
  // Done before the check below, so the info appears even when the slider or the icon original is
  // missing.
  UpdateActorInfo(actorID);
  ActorSelectSlider* slider = Slider.Get();
  if (!slider || !IconOriginal) return;
  slider->Source = SelectableActorList;
  engine::Ptr<ActorSelectSlider> held(slider);
  slider->Create(IconOriginal.Get(), [held](ActorSelectIcon* icon) {
    icon->Slider(held.Get());
    engine::Ptr<ActorSelectIcon> view(icon);
    if (icon->ImageButton) icon->ImageButton->SetCallback([held, view] {
        if (!held || !view) return;
        // The view's position is looked up at the press and not stored when the view is created,
        // so it follows the current order of Objects.
        const auto& objects = held->Objects;
        const auto at = std::find_if(objects.begin(), objects.end(),
                                     [&](const engine::Ptr<ActorSelectIcon>& o) { return o.Get() == view.Get(); });
        if (at == objects.end()) return;
        // Adds the loop offset to get from a view to an item: the third view with a LoopStartIndex
        // of 4 targets 2 + 4 = 6. UpdateIcons uses the same offset, so a tap goes to the character
        // the view shows.
        held->SetTargetIndex(static_cast<int>(at - objects.begin()) + held->LoopStartIndex);
      });
  }, false, true);
  const auto found = std::find(SelectableActorList.begin(), SelectableActorList.end(), actorID);
  // A character that is not in the list, for example because it is not unlocked, puts the slider
  // on the first entry.
  const int index = found == SelectableActorList.end() ? 0 : static_cast<int>(found - SelectableActorList.begin());
  if (!SelectableActorList.empty()) {
    slider->SetIndex(index, false, true);
    slider->ResetPosition();
  }
  UpdateIcons();
  // The slider was placed without its events: the decide button follows it here.
  UpdateDecideButton();
}

// Gives Invalid without a slider, with an empty list or with a target outside the list, so callers
// can ask at any time.
ID::ActorID DetailObject::SelectedActorID() const {
  const ActorSelectSlider* slider = Slider.Get();
  if (!slider) return ID::ActorID::Invalid;
  const int index = slider->TargetIndex;
  if (index < 0 || index >= static_cast<int>(SelectableActorList.size())) return ID::ActorID::Invalid;
  return SelectableActorList[static_cast<std::size_t>(index)];
}

// Finds the role's current holder from Mode, by the same rule as the dialog's HolderOfRole; the
// skill role falls under default.
ID::ActorID DetailObject::TargetActorID() const {
  UserDatas::ActorData* actor = UserData::Actor();
  switch (Mode) {
    case TopObject::eExitCode::MainDetail: return actor->MainID;
    case TopObject::eExitCode::PartnerDetail: return actor->PartnerID;
    default: return actor->SkillID();
  }
}

void DetailObject::UpdateActorInfo(ID::ActorID id) {
  if (ActorImage)
    ActorImage->Initialize(id.PictureID(), ID::PictureMaskID::ActorSelect_Detail,
                           id.IntValue() == 0 ? 1 : 0);
  const auto status = StatusOf(id);
  NameInfo.Initialize(*status);
  // The skill table depends on the level, so it is made from the status just loaded.
  SkillLines.SetInfo(id.CreateSkillTableID(status->Level));
}

void DetailObject::UpdateIcons() {
  ActorSelectSlider* slider = Slider.Get();
  if (!slider) return;
  float width = 0.0f;
  const int shown = slider->DispObjectCount();
  for (int i = 0; i < shown; ++i) {
    ActorSelectIcon* icon = slider->Objects[static_cast<std::size_t>(i)].Get();
    if (!icon) continue;
    // Clamp turns the view's position plus the loop offset into an item index. If the result is
    // still outside the list, as with an empty one, the icon gets an invalid character and hides.
    const int idx = slider->Clamp(i + slider->LoopStartIndex);
    const bool inside = idx >= 0 && idx < static_cast<int>(SelectableActorList.size());
    icon->SetActorID(inside ? SelectableActorList[static_cast<std::size_t>(idx)] : ID::ActorID(ID::ActorID::Invalid),
                     idx == slider->TargetIndex);
  }
  // Sums all views and not just the shown ones: five views of width 100 give the content a minimum
  // width of 500.
  for (const auto& icon : slider->Objects)
    if (icon && icon->rectTransform()) width += icon->rectTransform()->GetRect().width;
  if (slider->m_Content)
    if (auto* element = slider->m_Content->gameObject()->GetComponent<engine::LayoutElement>()) element->SetMinWidth(width);
}

void DetailObject::SetSelectIndex(int index) {
  // An index outside the list is only logged; the character shown before stays and no sound is
  // played.
  if (index < 0 || index >= static_cast<int>(SelectableActorList.size())) {
    engine::Log::Info(std::to_string(index));
    return;
  }
  UpdateActorInfo(SelectableActorList[static_cast<std::size_t>(index)]);
  UpdateIcons();
  SE_Common::PlayParamChange();
  UpdateDecideButton();
}

void DetailObject::UpdateDecideButton() {
  // The button is off while the slider stands on the character that already holds the role, since
  // deciding would change nothing. Moving to another character turns it on.
  if (DecideButton) DecideButton->SetInteractable(TargetActorID() != SelectedActorID());
}

void DetailObject::Close(eExitCode code) {
  // Presses count only in Idle, so the buttons do nothing during the entrance, and the first
  // answer stands during the exit.
  if (State() != eState::Idle) return;
  ExitCode = code;
  GoNext(eState::Out);
}

engine::Routine DetailObject::ExecuteIn() {
  // Initialize may not have run yet at this point; it sets the button again once Mode and the
  // slider are in place.
  UpdateDecideButton();
  // Lays the skill group out on two successive frames before the entrance plays, so that contents
  // filled in meanwhile are taken into account.
  for (int i = 0; i < 2; ++i) {
    co_yield nullptr;
    if (SkillInfoLayoutGroup) SkillInfoLayoutGroup->SetLayoutVertical();
  }
  if (Animator) AnimatorExtensions::In(Animator.Get());
  co_yield Yield::Wait(kAnimationSeconds);
  GoNext(eState::Idle);
}

// Waits without an end; Close is what leaves this state.
engine::Routine DetailObject::ExecuteIdle() {
  while (true) co_yield nullptr;
}

engine::Routine DetailObject::ExecuteOut() {
  if (Animator) AnimatorExtensions::Out(Animator.Get());
  co_yield Yield::Wait(kAnimationSeconds);
  GoNext(eState::Done);
}

engine::Routine DetailObject::ExecuteDone() {
  // Hiding the object leaves the state at Done, which the dialog's waiting loop looks for.
  gameObject()->SetActive(false);
  co_yield nullptr;
}

void DetailObject::OnCloned(const engine::CloneMap& map) {
  StateMonoBehavior<eState>::OnCloned(map);
  engine::Retarget(Animator, map);
  engine::Retarget(ActorImage, map);
  engine::Retarget(DecideButton, map);
  engine::Retarget(CloseButton, map);
  // NameInfo, like SkillLines below, is held by value and passes the map on to its own references.
  NameInfo.Retarget(map);
  engine::Retarget(ActorSelectorLayoutElement, map);
  engine::Retarget(Slider, map);
  engine::Retarget(IconOriginal, map);
  engine::Retarget(SkillInfoLayoutGroup, map);
  engine::Retarget(ItemInfo, map);
  SkillLines.Retarget(map);
}

}  // namespace ActorSelect
