/*
 * Connects the detail page's item line to the experience-item dialog. Initialize stores the page
 * and gives the use button its callback; a press runs Use, which fills the dialog for the selected
 * character and puts two listeners on its exit. A yes leads through Apply to ExpItemUse::Spend,
 * after which the line is refreshed, a level-up or not-saved dialog may open, and the onItemUsed_
 * listener is called. The character is read from the page at each step, so Initialize has to come
 * first.
 */
#include "scenes/characters/growth/ItemInfoObject.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "flow/dialog/DialogManager.h"
#include "framework/core/NetFormat.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/Incrementer.h"
#include "masterdata/ids/CommonDialogID.h"
#include "masterdata/ids/ItemID.h"
#include "save/actor/ActorStatus.h"
#include "save/actor/ActorStatusFiles.h"
#include "save/progress/ItemStatus.h"
#include "save/progress/ItemStatusFiles.h"
#include "scenes/characters/growth/ExpItemUse.h"
#include "scenes/characters/growth/UseExpItemDialog.h"
#include "scenes/characters/levelup/LevelUpDialog.h"
#include "scenes/characters/select/DetailObject.h"
#include "scenes/common/ScenesDebugFlags.h"

namespace ActorSelect {

TW_DEFINE_TYPE(ItemInfoObject, "ActorSelect.ItemInfoObject") { TW_FIELD(ItemLines); }

namespace {

// Replaces the owned count at each Initialize while the debug flag is on; it is not added to what
// the player has.
constexpr std::int32_t kAutoSupplyCount = 9999;

std::shared_ptr<UserDatas::ActorStatus> StatusOf(ID::ActorID id) {
  return UserDatas::ActorStatusFiles::Ins().Load(UserDatas::ActorStatusKey(id), true);
}

}  // namespace

void ItemInfoObject::Initialize(ActorSelect::DetailObject* detailPage) {
  detailObject_ = detailPage;
  if (ScenesDebugFlags::IsAutoSupplyExpItem) {
    const ID::ItemID item = ID::ItemID::Exp_01;
    auto status = UserDatas::ItemStatusFiles::Ins().Load(UserDatas::ItemStatusKey(item), true);
    status->Count = kAutoSupplyCount;
    status->IsOwned = true;
    UserDatas::ItemStatusFiles::Ins().Save(UserDatas::ItemStatusKey(item));
  }
  // The debug supply above is saved even when there is no button to connect.
  if (ItemLines.empty() || !ItemLines[0].UseButton) return;
  // The button may outlive this object, so the callback holds a checked Ptr instead of a bare
  // this.
  engine::Ptr<ItemInfoObject> self(this);
  ItemLines[0].UseButton->SetCallback([self] {
    if (self) self->Use();
  });
}

// Runs in two parts: the row's visibility depends on the owned count alone and is set even without
// a page, while the count text and the button state need the page's character. A standard
// exception from loading a record is logged here and does not reach the caller.
void ItemInfoObject::UpdateStatus() {
  try {
    if (ItemLines.empty()) return;
    ItemInfoObjectLine& line = ItemLines[0];
    const std::int32_t owned = ExpItemUse::Owned();
    // The line is the object that holds its use button.
    if (line.UseButton)
      if (engine::Transform* row = line.UseButton->transform()->Parent()) row->gameObject()->SetActive(owned > 0);
    ActorSelect::DetailObject* page = detailObject_.Get();
    if (!page) return;
    ID::ActorID actor = page->SelectedActorID();
    // With no valid selection the line falls back to the page's target character.
    if (!actor.IsValid()) actor = page->TargetActorID();
    const auto status = StatusOf(actor);
    if (line.CountText) line.CountText->SetText(std::to_string(owned));
    if (line.UseButton) line.UseButton->SetInteractable(!status->IsLevelLimit());
  } catch (const std::exception& e) {
    engine::Log::Error(NetFormat::Composite("{0}", {std::string(e.what())}));
  }
}

// Returns without opening anything when the page or dialog manager is absent, the character is at
// the level cap, or an item grants nothing.
void ItemInfoObject::Use() {
  ActorSelect::DetailObject* page = detailObject_.Get();
  if (!page || !DialogManager::IsExist()) return;
  const ID::ActorID actor = page->SelectedActorID();
  const auto status = StatusOf(actor);
  if (status->IsLevelLimit()) return;
  const std::int32_t amount = ExpItemUse::Amount();
  const std::int32_t owned = ExpItemUse::Owned();
  if (amount <= 0) {
    engine::Log::Error("The experience item grants no experience.");
    return;
  }
  auto* dialog = dynamic_cast<UseExpItemDialog*>(
      DialogManager::Ins()->CreateDialog(ID::CommonDialogID(ID::CommonDialogID::UseExpItem).IntValue(), -1));
  if (!dialog) return;
  if (dialog->LabelText) dialog->LabelText->SetText(kDialogLabel);
  if (dialog->ItemLimitText) dialog->ItemLimitText->SetText(NetFormat::Composite("/{0}", {owned}));
  // The listeners below run after this method has returned, so they hold this Ptr and test it
  // before touching the dialog.
  engine::Ptr<UseExpItemDialog> shown(dialog);
  if (ValsetEngine::UI::Incrementer* counter = dialog->Incrementer.Get()) {
    counter->Range = {1, ExpItemUse::MaxUses(*status, owned, amount)};
    // Holds status by shared pointer, which keeps the record alive for as long as the counter can
    // call back. Each change recomputes the whole preview from that unchanged record, so going
    // from 5 back to 2 needs no undoing.
    counter->OnValueChanged = [shown, status, amount] {
      if (!shown) return;
      const int n = shown->UseCount();
      const ExpItemUse::Preview preview = ExpItemUse::PreviewOf(*status, n, amount);
      if (shown->UseCountText) shown->UseCountText->SetText(std::to_string(n));
      if (shown->BeforeLevelText) shown->BeforeLevelText->SetText(preview.BeforeLevel);
      if (shown->BeforePercentageText) shown->BeforePercentageText->SetText(preview.BeforePercentage);
      if (shown->AfterLevelText) shown->AfterLevelText->SetText(preview.AfterLevel);
      if (shown->AfterPercentageText) shown->AfterPercentageText->SetText(preview.AfterPercentage);
    };
    // Comes after Range and OnValueChanged, so that the starting value finds both in place.
    counter->SetValue(1);
  }
  engine::Ptr<ItemInfoObject> self(this);
  // Registered ahead of the listener that destroys the dialog, because it still reads the exit
  // code and the count from it.
  dialog->OnExit() += [self, shown] {
    if (self && shown && shown->IsYes()) self->Apply(shown.Get(), shown->UseCount());
  };
  dialog->OnExit() += [shown] {
    if (!shown) return;
    // Gone at once: its closing animation does not run.
    if (DialogManager::IsExist()) DialogManager::Ins()->RemoveDialog(shown.Get());
    engine::Object::Destroy(shown->gameObject());
  };
}

// Reads the selected character from the page again and passes the count on unchecked, since Spend
// limits it to what is owned.
void ItemInfoObject::Apply(UseExpItemDialog* /*dialog*/, int count) {
  ActorSelect::DetailObject* page = detailObject_.Get();
  if (!page) return;
  const ID::ActorID actor = page->SelectedActorID();
  const ExpItemUse::Result result = ExpItemUse::Spend(actor, count);
  // Refreshes the line before another dialog opens, so the count and the button already match the
  // records behind it.
  UpdateStatus();
  if (result.NotSaved && DialogManager::IsExist()) DialogManager::Add_Ok(ExpItemUse::Result::NotSavedText);
  // The levels are zero-based indices: 4 and 6 open a dialog that shows 05 and 07. Experience that
  // stays within one level opens none.
  if (result.Spent && result.AfterLevel > result.BeforeLevel && DialogManager::IsExist()) {
    auto* levelUp = dynamic_cast<LevelUp::LevelUpDialog*>(
        DialogManager::Ins()->CreateDialog(ID::CommonDialogID(ID::CommonDialogID::LevelUp).IntValue(), -1));
    if (levelUp) levelUp->Initialize(actor, result.BeforeLevel, result.AfterLevel);
  }
  // Called whatever Spend returned, so a listener cannot take the call as proof that items were
  // spent.
  if (onItemUsed_) onItemUsed_();
}

void ItemInfoObject::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  for (auto& line : ItemLines) line.Retarget(map);
  engine::Retarget(detailObject_, map);
}

}  // namespace ActorSelect
