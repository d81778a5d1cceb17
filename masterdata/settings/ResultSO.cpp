/*
 * Registers PerfectScore so that content can replace its default of 1000000.
 */
#include "masterdata/settings/ResultSO.h"

namespace SO {

TW_DEFINE_TYPE(ResultSO, "SO.ResultSO") { TW_FIELD(PerfectScore); }

}  // namespace SO
