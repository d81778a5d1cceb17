/*
 * Fills one product button and works out whether the product can be bought. Initialize reads the
 * status, stock and balance once, stores the outcome in SaleState and styles the button to match;
 * TpProductList::OnTap later acts on that stored value. Nothing here watches the save data, so the
 * button has to be filled again after a purchase.
 */
#include "scenes/shop/TpProductObject.h"

#include "catalogue/world/ITpProductStatus.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "framework/core/NetFormat.h"
#include "framework/ui/AnimButton.h"
#include "masterdata/ids/TpProductRecord.h"
#include "save/actor/ActorData.h"
#include "save/progress/TpProductStatus.h"
#include "save/userdata/UserData.h"
#include "scenes/shop/Shop_TpTransaction.h"

namespace ShopScene {

TW_DEFINE_TYPE(TpProductObject, "ShopScene.TpProductObject") {
  t.Implements<IGameObjectPoolRentable>();
  TW_FIELD(Button);
  TW_FIELD(LabelText);
  TW_FIELD(PriceText);
  TW_FIELD(SoldoutObject);
  TW_FIELD(TextMaterial);
}

TpProductObject::TpProductObject(const TpProductObject& other)
    : engine::Behaviour(other),
      Button(other.Button),
      LabelText(other.LabelText),
      PriceText(other.PriceText),
      SoldoutObject(other.SoldoutObject),
      TextMaterial(other.TextMaterial) {}

TpProductList* TpProductObject::ItemList() const {
  Shop_TpTransaction* transaction = Shop_TpTransaction::Ins();
  return transaction ? transaction->ItemList.Get() : nullptr;
}

void TpProductObject::Initialize(ID::TpProductID id) {
  ProductID = id;
  if (LabelText) {
    if (TextMaterial) LabelText->SetMaterial(TextMaterial);
    LabelText->SetText(id.IsValid() ? id.Label() : std::string());
  }
  if (PriceText) PriceText->SetText(NetFormat::Composite("{0}TP", {id.RequireTP()}));
  if (Button) {
    Button->gameObject()->SetName(id.EnumName());
    // TpProductList sets its callback after Initialize returns, so clearing here does not touch
    // the new one.
    Button->ClickEvent.Clear();
  }

  const UserDatas::ITpProductStatus* status = id.Status();
  // dynamic_cast turns a null or differently typed status into null, and such a product counts as
  // not sold out.
  const auto* saved = dynamic_cast<const UserDatas::TpProductStatus*>(status);
  const bool soldout = saved && saved->IsSoldout(id);
  const UserDatas::ActorData* actor = UserData::Actor();
  const std::int32_t balance = actor ? actor->TP : 0;
  // The first match wins: a sold-out product priced 300 at a balance of 100 is Soldout, not
  // NotEnoughTP. A balance of exactly 300 is enough. Without actor data the balance is 0.
  if (status && status->GetStatusID() == ID::ProductStateID::NotForSale)
    SaleState = eState::Locked;
  else if (soldout)
    SaleState = eState::Soldout;
  else if (balance < id.RequireTP())
    SaleState = eState::NotEnoughTP;
  else
    SaleState = eState::Available;

  if (Button) {
    // Both looks are written in full, so a button filled a second time keeps nothing of its former
    // state.
    const bool available = SaleState == eState::Available;
    Button->SetIsAllowSubmitAnimation(available);
    Button->SetTransition(available ? engine::SelectableTransition::Animation : engine::SelectableTransition::None);
    if (auto* animator = Button->GetComponent<engine::Animator>()) animator->SetEnabled(available);
    if (auto* image = dynamic_cast<engine::Image*>(Button->targetGraphic.Get()))
      image->SetColor(available ? engine::Color{1, 1, 1, 1} : engine::Color{kGrey, kGrey, kGrey, 1});
  }
  // The mark follows the stock alone: a locked product that counts as sold out shows it too.
  if (SoldoutObject) SoldoutObject->SetActive(soldout);
}

// TextMaterial is not retargeted: it is held by shared_ptr, and the copy goes on using the same
// one.
void TpProductObject::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(Button, map);
  engine::Retarget(LabelText, map);
  engine::Retarget(PriceText, map);
  engine::Retarget(SoldoutObject, map);
}

}  // namespace ShopScene
