#pragma once
// The point shop's product list: one pooled button per product on sale, in
// product order. A first tap on a button selects it and lets the clerk
// describe the product; a second tap buys it or lets the clerk say why not.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "framework/core/GameObjectPool.h"
#include "masterdata/ids/TpProductID.h"
#include "scenes/shop/TpProductObject.h"

namespace engine {
class RectTransform;
}

namespace ShopScene {

class TpProductList : public engine::Behaviour {
  TW_TYPE(TpProductList, engine::Behaviour)
 public:
  static constexpr int kPoolCapacity = 20;

  TpProductList();
  // A copy has the authored template and parent, a pool of its own.
  TpProductList(const TpProductList& other);
  ~TpProductList() override;

  engine::Ptr<TpProductObject> ItemOriginal;
  engine::Ptr<engine::RectTransform> ItemParents;
  std::unique_ptr<GameObjectPool<TpProductObject>> ItemPool;
  int SelectIndex = -1;

  // Rebuilds the buttons from the saved statuses and the balance.
  void InitializeTP();
  // What a tap on the button at list position p does.
  void OnTap(int position, ID::TpProductID product, TpProductObject* button);

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace ShopScene
