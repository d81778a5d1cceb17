#pragma once
// The purchase of one point product: a yes/no confirmation with the price
// and the balance before and after, then the writes (TpPurchase), a notice
// and the clerk's thanks; the list is rebuilt whatever the answer.
#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "framework/statemachine/SingletonStateInScene.h"
#include "masterdata/ids/TpProductID.h"

namespace ShopScene {

class TpProductList;

namespace Shop_TpTransactionStates {
TW_ENUM(eState, Idle = 0, Top = 1, Purchase = 2, Done = 3)
}

class Shop_TpTransaction : public SingletonStateInScene<Shop_TpTransaction, Shop_TpTransactionStates::eState> {
  TW_TYPE(Shop_TpTransaction, SingletonStateInScene<Shop_TpTransaction, Shop_TpTransactionStates::eState>)
 public:
  using eState = Shop_TpTransactionStates::eState;

  Shop_TpTransaction() = default;
  Shop_TpTransaction(const Shop_TpTransaction& other);

  engine::Ptr<TpProductList> ItemList;
  ID::TpProductID SelectedID = ID::TpProductID::Invalid;

  // Starts buying id; only while waiting in Top.
  void TpItemPurchase(ID::TpProductID id);
  bool IsActive() const { return State() != eState::Idle && State() != eState::Done; }
  bool IsDone() const { return State() == eState::Done; }

  engine::Routine ExecuteIdle();
  engine::Routine ExecuteTop();
  engine::Routine ExecutePurchase();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace ShopScene
