#pragma once
// A radio selection over a list of toggles: Index is the first toggle that
// is on; SetIndex turns exactly that toggle on and tells OnPushed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

namespace engine {
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace ValsetEngine::UI {

class ToggleRadioButton : public engine::Behaviour {
  TW_TYPE(ToggleRadioButton, engine::Behaviour)
 public:
  ToggleRadioButton() = default;
  ToggleRadioButton(const ToggleRadioButton& other);

  engine::Ptr<engine::ToggleGroup> ToggleGroup;
  std::vector<engine::Ptr<engine::Toggle>> ToggleList;
  engine::ActionOf<int> OnPushed;
  int BeforeIndex = -1;

  // The position of the first toggle that is on; -1 when none is.
  int Index() const;
  // An index outside the list turns every toggle off.
  void SetIndex(int index, bool allowSameIndex);
  void Increment(bool isLoop);
  void Decrement(bool isLoop);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace ValsetEngine::UI
