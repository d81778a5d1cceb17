/*
 * Registers the row base class, which has no fields itself.
 */
#include "masterdata/id/RecordBase.h"

namespace ID {

TW_DEFINE_TYPE(RecordBase, "ID.RecordBase") {}

}  // namespace ID
