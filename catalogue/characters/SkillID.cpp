// The members of ID::SkillID beyond the pattern.
#include "masterdata/ids/SkillID.h"

#include <string>

#include "catalogue/characters/SkillBehaviorBase.h"
#include "catalogue/characters/SkillBehaviorClasses.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

namespace ID {

// None is a valid value but stands for an empty slot, so it counts as no skill.
bool SkillID::IsExist() const { return IsValid() && Value != Enum::None; }

std::unique_ptr<Skill::SkillBehaviorBase> SkillID::GetSkillBehavior() const {
  if (!IsExist()) return nullptr;
  const std::string className = "Skill.Skill" + EnumName();
  const engine::TypeInfo* type = Skill::SkillBehaviorClasses::Find(className);
  if (!type) {
    engine::Log::Error(className + " is Invalid SkillTypeName.");
    return nullptr;
  }
  // A registered class that can't be instantiated yields no behaviour, without a log entry.
  if (!type->CanCreate()) return nullptr;
  std::unique_ptr<engine::Reflectable> made = type->Create();
  // Ownership moves only after the cast succeeds: on a mismatch made still owns the object and
  // destroys it on return.
  auto* behaviour = dynamic_cast<Skill::SkillBehaviorBase*>(made.get());
  if (!behaviour) return nullptr;
  made.release();
  return std::unique_ptr<Skill::SkillBehaviorBase>(behaviour);
}

}  // namespace ID
