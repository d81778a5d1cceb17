/*
 * Carries one purchase from the tap on a product to the refreshed list. The state machine rests in
 * Top, where TpItemPurchase accepts a product and moves to Purchase; that state asks for
 * confirmation, commits, reports the result and returns to Top. ShopSequence opens it by sending
 * it to Top and closes it by sending it to Idle.
 */
#include "scenes/shop/Shop_TpTransaction.h"

#include <string>

#include "engine/ui/Retarget.h"
#include "flow/audio/SE_System.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/YesNoDialog.h"
#include "framework/core/NetFormat.h"
#include "masterdata/ids/TpProductRecord.h"
#include "save/actor/ActorData.h"
#include "save/userdata/UserData.h"
#include "scenes/shop/ShopSequence.h"
#include "scenes/shop/TpProductList.h"
#include "scenes/shop/TpPurchase.h"

namespace ShopScene {

TW_DEFINE_TYPE(Shop_TpTransaction, "ShopScene.Shop_TpTransaction") {
  TW_FIELD(ItemList);
  TW_METHOD(ExecuteIdle);
  TW_METHOD(ExecuteTop);
  TW_METHOD(ExecutePurchase);
  TW_METHOD(ExecuteDone);
}

Shop_TpTransaction::Shop_TpTransaction(const Shop_TpTransaction& other)
    : SingletonStateInScene(other), ItemList(other.ItemList) {}

void Shop_TpTransaction::TpItemPurchase(ID::TpProductID id) {
  // A second tap during a running purchase is ignored, so SelectedID cannot change under it.
  if (State() != eState::Top) return;
  SelectedID = id;
  GoNext(eState::Purchase);
}

engine::Routine Shop_TpTransaction::ExecuteIdle() { co_return; }
engine::Routine Shop_TpTransaction::ExecuteTop() { co_return; }
engine::Routine Shop_TpTransaction::ExecuteDone() { co_return; }

engine::Routine Shop_TpTransaction::ExecutePurchase() {
  const ID::TpProductID product = SelectedID;
  const std::int32_t price = product.RequireTP();
  const std::string& label = product.Label();
  // The balance only fills the question's text: 500 with a price of 120 reads 500TP → 380TP.
  // Without actor data it counts as 0.
  const std::int32_t balance = UserData::Actor() ? UserData::Actor()->TP : 0;
  ::YesNoDialog* question = DialogManager::Add_YesNo(NetFormat::Composite(
      "{0}TPを支払い\n{1}を購入しますか？\n\n{2}TP → {3}TP", {price, label, balance, balance - price}));
  bool yes = false;
  if (question) {
    question->OnPushOkSoundAction = [] { SE_System::Play(Tarnwick::SE_System::Cue::Purchase); };
    // If the dialog disappears before it is answered, the wait ends and the answer counts as no.
    engine::Ptr<::YesNoDialog> held(question);
    while (held && !held->IsDone()) co_yield nullptr;
    yes = held && held->IsYes();
  }
  if (yes) {
    const TpPurchase::Result result = TpPurchase::Commit(product);
    ShopSequence* shop = ShopSequence::Ins();
    if (result.Succeeded()) {
      co_yield DialogManager::Wait_Ok(label + "を購入しました。");
      // The shop is looked up again because it may have gone while the message was open.
      if ((shop = ShopSequence::Ins())) shop->TypeMessage("まいどあり～！");
    } else {
      co_yield DialogManager::Wait_Ok("購入を記録できませんでした。\nもう一度お試しください。");
    }
  }
  // Reached after a yes, a no or a failed commit alike, so the list is rebuilt before Top accepts
  // the next tap.
  if (ItemList) ItemList->InitializeTP();
  SelectedID = ID::TpProductID::Invalid;
  GoNext(eState::Top);
}

void Shop_TpTransaction::OnCloned(const engine::CloneMap& map) {
  SingletonStateInScene::OnCloned(map);
  engine::Retarget(ItemList, map);
}

}  // namespace ShopScene
