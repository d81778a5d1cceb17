/*
 * Registers the class by name with no fields for content to set.
 */
#include "masterdata/settings/JudgePillerParams.h"

namespace SO {

TW_DEFINE_TYPE(JudgePillerParams, "SO.JudgePillerParams") {}

}  // namespace SO
