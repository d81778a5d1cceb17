// The members of ID::ActorID beyond the pattern.
#include "masterdata/ids/ActorID.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "masterdata/id/IDConstructorCache.h"
#include "masterdata/id/IDTypeRegistry.h"
#include "masterdata/id/ISkillTable.h"
#include "masterdata/ids/ActorRecord.h"
#include "masterdata/ids/TypeID.h"

namespace ID {

using SkillTableCache = IDConstructorCache<iface::ISkillTable>;

// An actor whose enum name is X has the type name "SkillXID"; SkillTypeID parses "SkillX" without
// the ending, and SkillType looks up "ID.SkillXID". Renaming an actor's enum entry therefore
// breaks all three links unless the skill type is renamed too.
std::string ActorID::SkillTypeName() const { return "Skill" + EnumName() + "ID"; }

TypeID ActorID::SkillTypeID() const { return TypeID::Parse("Skill" + EnumName()); }

const IDTypeInfo* ActorID::SkillType() const { return IDTypeRegistry::Find("ID." + SkillTypeName()); }

// The actor's integer value selects its skill type in the cache that MakeConstructorCaches fills.
std::optional<AnyID> ActorID::CreateSkillTableID(std::int32_t index) const {
  return SkillTableCache::CreateID(IntValue(), index);
}

std::vector<std::optional<AnyID>> ActorID::CreateSkillTable() const {
  return SkillTableCache::CreateTable(SkillTypeID(), IntValue());
}

void ActorID::MakeConstructorCaches() {
  std::vector<const IDTypeInfo*> types;
  // One entry is pushed per actor in MakeList order, while the lookups above pass the actor's
  // IntValue, so that order matters.
  for (ActorID actor : MakeList()) types.push_back(actor.SkillType());
  SkillTableCache::InitializeCache(types);
}

// The animation is checked before the frame, because the frame count belongs to the chosen
// animation. Success returns from inside the branches, so the log below is reached only with
// failed set; the caller then gets null.
std::shared_ptr<engine::Sprite> ActorID::GetSprite(std::int32_t animeID, std::int32_t index) const {
  const std::vector<::Actor::ResourceInfo>& animations = CommonAnimations();
  const char* failed = nullptr;
  if (!detail::IsInDomain(animeID, static_cast<std::int32_t>(animations.size()))) {
    failed = "the animation is not one of the character's animations";
  } else {
    const auto& sprites = animations[static_cast<std::size_t>(animeID)].Sprites;
    if (!detail::IsInDomain(index, static_cast<std::int32_t>(sprites.size())))
      failed = "the frame is not one of the animation's frames";
    else
      return sprites[static_cast<std::size_t>(index)];
  }
  engine::Log::Error("Sprite resource access error.\nAnimeID : " + std::to_string(animeID) +
                     ", Index : " + std::to_string(index) + "\n" + EnumName() + ": " + failed);
  return nullptr;
}

}  // namespace ID
