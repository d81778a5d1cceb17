#include "save/actor/ActorStatus.h"

#include "framework/core/NetFormat.h"
#include "save/actor/ActorStatusFiles.h"

namespace UserDatas {

TW_DEFINE_TYPE(ActorStatus, "UserDatas.ActorStatus") {
  TW_FIELD(ActorID);
  TW_FIELD(Level);
  TW_FIELD(Exp);
  TW_FIELD(TotalExp);
  TW_FIELD(SkillActorID);
}

void ActorStatus::Save() { ActorStatusFiles::Ins().Save(ActorStatusKey(ActorID)); }

std::string ActorStatus::LevelDispText() const { return NetFormat::Composite("{0:D2}", {Level + 1}); }

}  // namespace UserDatas
