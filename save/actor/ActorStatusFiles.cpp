#include "save/actor/ActorStatusFiles.h"

namespace UserDatas {

void ActorStatusFiles::OnCreate(const ActorStatusKey* key, ActorStatus& data) {
  if (key) data.ActorID = key->KeyID;
}

}  // namespace UserDatas
