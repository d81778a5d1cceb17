/*
 * Registers the component's type with an empty field list.
 */
#include "save/userdata/UserDataDebugger.h"

TW_DEFINE_TYPE(UserDataDebugger, "UserDataDebugger") {}
