/*
 * Registers both suffixes for content; the static FileKey stays fixed in code.
 */
#include "masterdata/settings/SaveSO.h"

namespace SO {

TW_DEFINE_TYPE(SaveSO, "SO.SaveSO") {
  TW_FIELD(_suffix);
  TW_FIELD(_binarySuffix);
}

}  // namespace SO
