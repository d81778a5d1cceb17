#pragma once
// ActorSelect.ActorSelectIcon: one view of the character slider: the
// animated icon (walking while selected) and the button that moves the
// slider to it.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "masterdata/ids/ActorID.h"

class ActorIconImage;
namespace engine {
class RectTransform;
}
namespace ValsetEngine::UI {
class TWButton;
}

namespace ActorSelect {

class ActorSelectSlider;

class ActorSelectIcon : public engine::Behaviour {
  TW_TYPE(ActorSelectIcon, engine::Behaviour)
 public:
  static constexpr float kBpm = 132.0f;
  static constexpr float kTempoFactor = 0.5f;

  ActorSelectIcon() = default;
  ActorSelectIcon(const ActorSelectIcon&) = default;

  engine::Ptr<::ActorIconImage> IconImage;
  engine::Ptr<engine::RectTransform> AnchorTransform;
  engine::Ptr<ValsetEngine::UI::TWButton> ImageButton;

  ActorSelectSlider* Slider() const { return slider_.Get(); }
  void Slider(ActorSelectSlider* slider);
  ID::ActorID ActorID() const { return actorID_; }
  engine::RectTransform* rectTransform() const;

  // An invalid character hides the icon.
  void SetActorID(ID::ActorID id, bool isSelected);
  // Shows the slider's item at index (selected when it is the slider's index).
  void OnIndexChanged(int index);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Ptr<ActorSelectSlider> slider_;
  ID::ActorID actorID_;
};

}  // namespace ActorSelect
