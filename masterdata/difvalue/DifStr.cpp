/*
 * Registers the type without fields of its own, since the base reflects Value.
 */
#include "masterdata/difvalue/DifStr.h"

TW_DEFINE_TYPE(DifStr, "DifStr") {}
