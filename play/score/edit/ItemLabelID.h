#pragma once
// Which label the chart editor shows for an item.
#include "engine/core/Enum.h"

namespace Score::Edit {

TW_ENUM(ItemLabelID, Default = 0, VGrid = 1, HGrid = 2, None = 3, End = 4)

}  // namespace Score::Edit
