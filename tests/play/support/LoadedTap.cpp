#include "tests/play/support/LoadedTap.h"

#include "engine/core/TypeInfo.h"

TW_DEFINE_TYPE(tw::test::LoadedTap, "test.LoadedTap") { TW_METHOD(ExecuteMoving); }
