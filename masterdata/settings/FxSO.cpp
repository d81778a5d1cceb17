/*
 * Registers the three effect settings under their field names.
 */
#include "masterdata/settings/FxSO.h"

namespace SO {

TW_DEFINE_TYPE(FxSO, "SO.FxSO") {
  TW_FIELD(DisplayTime);
  TW_FIELD(PillerAlphaCurve);
  TW_FIELD(PillerColor);
}

}  // namespace SO
