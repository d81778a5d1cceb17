/*
 * Registers the two text references of a result slot and repoints them on cloning, so a copied
 * slot writes to its own labels.
 */
#include "scenes/settings/Option_TimingResultIcon.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"

TW_DEFINE_TYPE(Option_TimingResultIcon, "Option_TimingResultIcon") {
  TW_FIELD(Labeltext);
  TW_FIELD(Valueltext);
}

void Option_TimingResultIcon::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(Labeltext, map);
  engine::Retarget(Valueltext, map);
}
