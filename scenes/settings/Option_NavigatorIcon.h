#pragma once
// Option.Option_NavigatorIcon: one navigator voice entry (its name, its
// voice credit and the matching character's animated icon).
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "masterdata/ids/SystemVoiceSkinID.h"

namespace engine {
class Text;
}
namespace ValsetEngine::UI {
class TWButton;
}
class ActorIconImage;

namespace Option {

class Option_NavigatorIcon : public engine::Behaviour {
  TW_TYPE(Option_NavigatorIcon, engine::Behaviour)
 public:
  Option_NavigatorIcon() = default;
  Option_NavigatorIcon(const Option_NavigatorIcon& other)
      : engine::Behaviour(other),
        ActorText(other.ActorText),
        CvText(other.CvText),
        IconImage(other.IconImage),
        BackImageButton(other.BackImageButton) {}

  engine::Ptr<engine::Text> ActorText;
  engine::Ptr<engine::Text> CvText;
  engine::Ptr<ActorIconImage> IconImage;
  engine::Ptr<ValsetEngine::UI::TWButton> BackImageButton;
  // The voice shown (kept for the animation update).
  ID::SystemVoiceSkinID VoiceID = ID::SystemVoiceSkinID::None;

  void SetInfo(ID::SystemVoiceSkinID voice);

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Option
