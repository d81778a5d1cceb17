#include "catalogue/characters/SkillBehaviorClasses.h"

#include "engine/core/TypeInfo.h"

namespace Skill {
namespace {

SkillBehaviorClasses::Lookup& Installed() {
  static SkillBehaviorClasses::Lookup lookup;
  return lookup;
}

}  // namespace

const engine::TypeInfo* SkillBehaviorClasses::Find(std::string_view fullName) {
  if (Installed()) return Installed()(fullName);
  // The registry also answers simple names; a behaviour is named in full.
  const engine::TypeInfo* type = engine::TypeRegistry::Find(fullName);
  return type && type->FullName() == fullName ? type : nullptr;
}

void SkillBehaviorClasses::SetLookup(Lookup lookup) { Installed() = std::move(lookup); }

}  // namespace Skill
