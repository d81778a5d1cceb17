/*
 * Lists the three settings fields in the type's definition.
 */
#include "save/online/RemoteConfigSO.h"

namespace SO {

TW_DEFINE_TYPE(RemoteConfigSO, "SO.RemoteConfigSO") {
  TW_FIELD(EnvironmentID);
  TW_FIELD(Hash_A);
  TW_FIELD(Hash_B);
}

}  // namespace SO
