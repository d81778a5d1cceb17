/*
 * Fills one voice entry through SetInfo, which Option_Navigator calls for each icon in its list
 * and Option_Sound calls for the configured voice.
 */
#include "scenes/settings/Option_NavigatorIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/ActorID.h"
#include "scenes/characters/ActorIconImage.h"

namespace Option {

TW_DEFINE_TYPE(Option_NavigatorIcon, "Option.Option_NavigatorIcon") {
  TW_FIELD(ActorText);
  TW_FIELD(CvText);
  TW_FIELD(IconImage);
  TW_FIELD(BackImageButton);
}

void Option_NavigatorIcon::SetInfo(ID::SystemVoiceSkinID voice) {
  VoiceID = voice;
  if (ActorText) ActorText->SetText(voice.DispName());
  if (CvText) {
    const std::string& cv = voice.Cv();
    // A voice without a credit hides this text, which would otherwise show an empty "(CV:)".
    CvText->gameObject()->SetActive(!cv.empty());
    CvText->SetText("(CV:" + cv + ")");
  }
  if (IconImage) {
    const ID::ActorID actor = voice.ActorID();
    IconImage->SetActorID(actor);
    // Without a valid actor the picture is hidden, and Option_Navigator::SetActorIndex skips the
    // entry for the same reason.
    IconImage->gameObject()->SetActive(actor.IsValid());
  }
}

void Option_NavigatorIcon::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(ActorText, map);
  engine::Retarget(CvText, map);
  engine::Retarget(IconImage, map);
  engine::Retarget(BackImageButton, map);
}

}  // namespace Option
