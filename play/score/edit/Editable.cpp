/*
 * Builds the short text that labels an item in the editor, from its lane and start or from its
 * grid.
 */
#include "play/score/edit/Editable.h"

namespace Score::Edit {

std::string DefaultLabel(const Raw::Base& item, ItemLabelID labelID) {
  switch (labelID) {
    case ItemLabelID::Default:
    case ItemLabelID::VGrid: return item.LaneID().EnumName().substr(0, 1) + " " + std::to_string(item.StartPos());
    case ItemLabelID::HGrid: return std::to_string(item.Grid());
    default: return "";
  }
}

}  // namespace Score::Edit
