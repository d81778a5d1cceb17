#pragma once
// ActorSelect.ItemInfoObject: the detail page's item line: the owned count
// of experience items and the button that spends them on the chosen
// character through the experience-item dialog, followed by the level-up
// dialog when the level rose.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "scenes/characters/growth/ItemInfoObjectLine.h"

class UseExpItemDialog;

namespace ActorSelect {

class DetailObject;

class ItemInfoObject : public engine::Behaviour {
  TW_TYPE(ItemInfoObject, engine::Behaviour)
 public:
  static constexpr const char* kDialogLabel = "キャラクター強化";

  ItemInfoObject() = default;
  // A copy starts without listeners.
  ItemInfoObject(const ItemInfoObject& other) : engine::Behaviour(other), ItemLines(other.ItemLines) {}

  ActorSelect::DetailObject* DetailObject() const { return detailObject_.Get(); }
  void DetailObject(ActorSelect::DetailObject* page) { detailObject_ = page; }
  // Only entry 0 is used.
  std::vector<ItemInfoObjectLine> ItemLines;
  engine::Action& OnItemUsed() { return onItemUsed_; }
  void OnItemUsed(engine::Action action) { onItemUsed_ = std::move(action); }

  void Initialize(ActorSelect::DetailObject* detailPage);
  // The line shows while items are owned; its button works below the level cap.
  void UpdateStatus();
  // The use button's flow: the dialog, filled for the selected character.
  void Use();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Apply(UseExpItemDialog* dialog, int count);

  engine::Ptr<ActorSelect::DetailObject> detailObject_;
  engine::Action onItemUsed_;
};

}  // namespace ActorSelect
