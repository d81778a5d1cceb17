/*
 * Registers the gauge holder as a field, so content fills the object inside it.
 */
#include "masterdata/settings/GaugeSO.h"

namespace SO {

TW_DEFINE_TYPE(GaugeSO, "SO.GaugeSO") { TW_FIELD(DefaultGaugeSettings); }

}  // namespace SO
