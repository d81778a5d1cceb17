/*
 * Parses every text before the flags are stored, so one bad string stops construction.
 */
#include "masterdata/difvalue/DifBool.h"

#include "masterdata/difvalue/DifValueParse.h"

DifBool::DifBool(const std::vector<std::string>& args)
    : DifBool(DifValue::detail::ParseEach(args, DifValue::detail::ParseBool)) {}

TW_DEFINE_TYPE(DifBool, "DifBool") {}
