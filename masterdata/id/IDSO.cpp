#include "masterdata/id/IDSO.h"

namespace ID {

TW_DEFINE_TYPE(IDSOBase, "ID.IDSOBase") {}

}  // namespace ID
