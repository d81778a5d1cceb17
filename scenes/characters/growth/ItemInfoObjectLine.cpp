/*
 * Registers one item line's references and redirects them for a clone.
 */
#include "scenes/characters/growth/ItemInfoObjectLine.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "framework/ui/AnimButton.h"

namespace ActorSelect {

TW_DEFINE_TYPE(ItemInfoObjectLine, "ActorSelect.ItemInfoObjectLine") {
  TW_FIELD(UseButton);
  TW_FIELD(LabelText);
  TW_FIELD(CountText);
}

// ItemInfoObject::OnCloned must call this for each line, as a line is no Behaviour with its own
// OnCloned.
void ItemInfoObjectLine::Retarget(const engine::CloneMap& map) {
  engine::Retarget(UseButton, map);
  engine::Retarget(LabelText, map);
  engine::Retarget(CountText, map);
}

}  // namespace ActorSelect
