#pragma once
// ComboObject: the combo at the centre of the screen; no text while there
// is no combo.
#include "engine/core/Ptr.h"
#include "engine/ui/Text.h"
#include "play/presentation/hud/CenterInfoObject.h"

class ComboObject : public CenterInfoObject {
  TW_TYPE(ComboObject, CenterInfoObject)
 public:
  engine::Ptr<engine::Text> ComboText;

  void Show(int combo);

 protected:
  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};
