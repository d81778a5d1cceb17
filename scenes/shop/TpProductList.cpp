/*
 * Rents one button per listed product and answers the taps on it. InitializeTP drops the previous
 * buttons, fills new ones through TpProductObject::Initialize and binds each to OnTap with its
 * position and product. OnTap compares the position with SelectIndex: a new one only selects, a
 * repeated one acts on the SaleState stored when the button was filled. A balance or stock that
 * changes later therefore shows only after InitializeTP runs again.
 */
#include "scenes/shop/TpProductList.h"

#include <string>

#include "catalogue/world/ITpProductStatus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "flow/audio/SE_Common.h"
#include "framework/core/NetFormat.h"
#include "framework/ui/AnimButton.h"
#include "masterdata/catalogues/ReleasableContentIDExtensions.h"
#include "scenes/shop/ShopSequence.h"
#include "scenes/shop/Shop_TpTransaction.h"

namespace ShopScene {

TW_DEFINE_TYPE(TpProductList, "ShopScene.TpProductList") {
  TW_FIELD(ItemOriginal);
  TW_FIELD(ItemParents);
}

TpProductList::TpProductList() : ItemPool(std::make_unique<GameObjectPool<TpProductObject>>()) {}
// SelectIndex is left out, so a copy starts at -1 with nothing selected. A unique_ptr cannot be
// copied, hence the new pool.
TpProductList::TpProductList(const TpProductList& other)
    : engine::Behaviour(other),
      ItemOriginal(other.ItemOriginal),
      ItemParents(other.ItemParents),
      ItemPool(std::make_unique<GameObjectPool<TpProductObject>>()) {}
TpProductList::~TpProductList() = default;

void TpProductList::InitializeTP() {
  engine::Log::Info(NetFormat::Composite("InitializeTP {0}", {engine::Time::FrameCount()}));
  if (!ItemPool->RentObjects().empty()) {
    // Taken back and then destroyed, so that no button bound to the old list
    // waits in the pool to be rented again.
    ItemPool->ReturnAll();
    ItemPool->Clear();
  }
  ItemPool->Initialize(ItemOriginal.Get(), ItemParents.Get(), kPoolCapacity);
  if (ItemOriginal) ItemOriginal->gameObject()->SetActive(false);

  std::vector<ID::TpProductID> products;
  for (const ID::TpProductID& id : ID::ReleasableContentIDExtensions::WhereDisplay(ID::TpProductID::MakeList(), false)) {
    // A missing status passes here but not in the loop below, and positions count from this
    // vector. With A, B and C where B has no status, A gets position 0, C gets 2 and B has no
    // button.
    const UserDatas::ITpProductStatus* status = id.Status();
    if (!status || status->GetStatusID() != ID::ProductStateID::Secret) products.push_back(id);
  }
  for (std::size_t p = 0; p < products.size(); ++p) {
    const ID::TpProductID product = products[p];
    const UserDatas::ITpProductStatus* status = product.Status();
    if (!status || !product.IsValid() || status->GetStatusID() == ID::ProductStateID::Secret) continue;
    TpProductObject* button = ItemPool->Rent();
    button->Initialize(product);
    // Moving each button last in turn makes the display follow product order, whatever order the
    // pool hands them out in.
    button->transform()->SetAsLastSibling();
    if (button->Button) {
      engine::Ptr<TpProductList> self(this);
      engine::Ptr<TpProductObject> held(button);
      const int position = static_cast<int>(p);
      // Position and product are captured by value because the loop's locals are gone when the tap
      // comes.
      button->Button->SetCallback([self, held, position, product] {
        if (self) self->OnTap(position, product, held.Get());
      });
    }
  }
}

void TpProductList::OnTap(int position, ID::TpProductID product, TpProductObject* button) {
  ShopSequence* shop = ShopSequence::Ins();
  // From -1, a tap on 2 selects 2 and returns; the next tap on 2 reaches the switch.
  if (SelectIndex != position) {
    SE_Common::PlayParamChange();
    SelectIndex = position;
    if (shop) shop->TypeMessage(product.Description());
    return;
  }
  // Selecting needs no button, so the check stands only before SaleState is read.
  if (!button) return;
  switch (button->SaleState) {
    case TpProductObject::eState::Available:
      SE_Common::PlayParamChange();
      if (Shop_TpTransaction* transaction = Shop_TpTransaction::Ins()) transaction->TpItemPurchase(product);
      break;
    case TpProductObject::eState::Soldout:
      SE_Common::PlayInvalid();
      if (shop) shop->TypeMessage("売り切れちゃった！\nありがとー！！");
      break;
    case TpProductObject::eState::Locked:
      SE_Common::PlayInvalid();
      if (shop) shop->TypeMessage("それは売り物じゃないよ！");
      break;
    case TpProductObject::eState::NotEnoughTP:
      SE_Common::PlayInvalid();
      if (shop) shop->TypeMessage("TPが足りないよ！");
      break;
    default:
      break;
  }
}

void TpProductList::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(ItemOriginal, map);
  engine::Retarget(ItemParents, map);
}

}  // namespace ShopScene
