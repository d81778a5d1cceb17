/*
 * Keeps the combo number on the play screen current by polling: every Update reads the combo from
 * PlayScore and passes it to Show.
 */
#include "play/presentation/hud/CenterInfoObject.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "play/presentation/hud/ComboObject.h"
#include "play/presentation/hud/PlaySceneLink.h"
#include "play/sequence/PlayScore.h"

TW_DEFINE_TYPE(CenterInfoObject, "CenterInfoObject") {}

TW_DEFINE_TYPE(ComboObject, "ComboObject") { TW_FIELD(ComboText); }

void ComboObject::Awake() {
  CenterInfoObject::Awake();
  PlaySceneLink::RequireSequence(*this);
}

void ComboObject::OnCloned(const engine::CloneMap& map) {
  CenterInfoObject::OnCloned(map);
  engine::Retarget(ComboText, map);
}

void ComboObject::Show(int combo) {
  if (!ComboText) return;
  ComboText->SetText(std::to_string(combo));
  // At 0 only the text component is disabled, and the next combo of 1 enables it again.
  ComboText->SetEnabled(combo > 0);
}

void ComboObject::Update() {
  CenterInfoObject::Update();
  // Without a PlayScore the last text stays.
  if (const PlayScore* score = PlayScore::Ins()) Show(score->Combo);
}
