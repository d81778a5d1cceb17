/*
 * Registers SaveFileBase for reflection, with Version as its listed field.
 */
#include "save/files/SaveFileBase.h"

namespace UserDatas {

TW_DEFINE_TYPE(SaveFileBase, "UserDatas.SaveFileBase") { TW_FIELD(Version); }

}  // namespace UserDatas
