#pragma once
// One button of the point shop's product list: the product's name and price,
// how it can be bought now (SaleState) and the sold-out mark. Pooled: the
// list rents one per product each time it is rebuilt.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"
#include "framework/core/IGameObjectPoolRentable.h"
#include "masterdata/ids/TpProductID.h"

namespace engine {
class GameObject;
class Material;
class Text;
}  // namespace engine
namespace ValsetEngine::UI {
class AnimButton;
}

namespace ShopScene {

class TpProductList;

namespace TpProductObjectStates {
TW_ENUM(eState, Available = 0, Soldout = 1, Locked = 2, NotEnoughTP = 3, Invalid = -1)
}

class TpProductObject : public engine::Behaviour, public IGameObjectPoolRentable {
  TW_TYPE(TpProductObject, engine::Behaviour)
 public:
  using eState = TpProductObjectStates::eState;
  static constexpr float kGrey = 0.7f;

  TpProductObject() = default;
  // A copy starts without its pool's return action and unfilled.
  TpProductObject(const TpProductObject& other);

  engine::Ptr<ValsetEngine::UI::AnimButton> Button;
  engine::Ptr<engine::Text> LabelText;
  engine::Ptr<engine::Text> PriceText;
  engine::Ptr<engine::GameObject> SoldoutObject;
  ID::TpProductID ProductID = ID::TpProductID::Invalid;
  std::shared_ptr<engine::Material> TextMaterial;
  eState SaleState = eState::Invalid;

  // The shop transaction's list.
  TpProductList* ItemList() const;

  engine::Action OnReturn() const override { return onReturn_; }
  void OnReturn(engine::Action action) override { onReturn_ = std::move(action); }

  // Fills the button from the product's record, saved status and the balance.
  void Initialize(ID::TpProductID id);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Action onReturn_;
};

}  // namespace ShopScene
