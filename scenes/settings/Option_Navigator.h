#pragma once
// Option.Option_Navigator: the navigator voice sub-page of the settings
// dialog. One entry per selectable voice; touching an entry previews the
// voice, the decide button stores it and goes back to the Sound tab.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "masterdata/ids/SystemVoiceSkinID.h"

namespace engine {
class Transform;
}
namespace ValsetEngine::UI {
class TWButton;
}

namespace Option {

class OptionDialog;
class Option_NavigatorIcon;

class Option_Navigator : public engine::Behaviour {
  TW_TYPE(Option_Navigator, engine::Behaviour)
 public:
  Option_Navigator() = default;
  Option_Navigator(const Option_Navigator& other)
      : engine::Behaviour(other),
        IconOriginal(other.IconOriginal),
        IconTransform(other.IconTransform),
        DecideButton(other.DecideButton) {}

  engine::Ptr<Option_NavigatorIcon> IconOriginal;
  engine::Ptr<engine::Transform> IconTransform;
  engine::Ptr<ValsetEngine::UI::TWButton> DecideButton;
  int SelectIndex = 0;
  std::vector<engine::Ptr<Option_NavigatorIcon>> Icons;
  std::vector<ID::SystemVoiceSkinID> SkinList;
  engine::Ptr<OptionDialog> Dialog;

  // Walk for the entry at k, Idle for the others (entries without a voice are skipped).
  void SetActorIndex(int k);
  void Select(int i);
  void Decide();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Rebuild();
  bool awoken_ = false;
};

}  // namespace Option
