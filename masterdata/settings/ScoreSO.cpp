/*
 * Registers the chart settings that the static getters read through Ins.
 */
#include "masterdata/settings/ScoreSO.h"

namespace SO {

TW_DEFINE_TYPE(ScoreSO, "SO.ScoreSO") {
  TW_FIELD(GridResolution);
  TW_FIELD(WidthResolution);
  TW_FIELD(DevAudioAdjust);
  TW_FIELD(ScoreSuffix);
}

}  // namespace SO
