/*
 * Registers the component's two fields; its Load routine ends at once.
 */
#include "flow/startup/IDInitializer.h"

TW_DEFINE_TYPE(IDInitializer, "IDInitializer") {
  TW_FIELD(_defaultUserData);
  TW_FIELD(InvokeTargets);
}

engine::Routine IDInitializer::Load() { co_return; }
