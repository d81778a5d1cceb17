/*
 * Registers the two marker types, with Button as the one listed field.
 */
#include "flow/dialog/FilterImage.h"

TW_DEFINE_TYPE(FilterImage, "FilterImage") { TW_FIELD(Button); }
TW_DEFINE_TYPE(AnimButtonImage, "AnimButtonImage") {}
