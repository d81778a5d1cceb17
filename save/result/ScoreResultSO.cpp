/*
 * Registers the type that wraps the default result, without fields.
 */
#include "save/result/ScoreResultSO.h"

namespace UserDatas::SO {

TW_DEFINE_TYPE(ScoreResultSO, "UserDatas.SO.ScoreResultSO") {}

}  // namespace UserDatas::SO
