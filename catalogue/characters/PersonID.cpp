// The members of ID::PersonID beyond the pattern.
#include "masterdata/ids/PersonID.h"

#include <exception>
#include <string>
#include <vector>

#include "catalogue/characters/ICueSheetLoader.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "masterdata/id/IConvVoice.h"
#include "masterdata/id/IDConstructorCache.h"
#include "masterdata/id/IDTypeRegistry.h"
#include "masterdata/ids/TypeID.h"

namespace ID {
namespace {

using ConvVoiceCache = IDConstructorCache<iface::IConvVoice>;

// The routine holds the person by value: the value it was asked of may be gone.
engine::Routine LoadCueSheetOf(PersonID person) {
  if (PersonID::CueSheets.contains(person.Value)) co_return;
  std::shared_ptr<Sound::CueSheetLoadHandle> handle;
  try {
    const std::string sheet = person.ConvVoiceCueSheetName();
    Sound::ICueSheetLoader* loader = Sound::ICueSheetLoader::Ins();
    handle = engine::NotNull(loader)->LoadCueSheet(sheet, sheet + ".acb", "");
    engine::NotNull(handle);
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
    co_return;
  }
  while (handle->IsLoading()) co_yield nullptr;
  // A sheet that failed is not kept, so a later load asks for it again.
  if (handle->IsError()) {
    engine::Log::Info(handle->Name + " was not loaded: " + handle->Sheet->ErrorText());
    co_return;
  }
  PersonID::CueSheets[person.Value] = handle->Sheet;
}

}  // namespace

std::string PersonID::ConvVoiceTypeName() const { return "ConvVoice" + EnumName() + "ID"; }

TypeID PersonID::ConvVoiceTypeID() const { return TypeID::Parse("ConvVoice" + EnumName()); }

const IDTypeInfo* PersonID::ConvVoiceType() const { return IDTypeRegistry::Find("ID." + ConvVoiceTypeName()); }

bool PersonID::IsExistConvVoiceTable() const {
  return ConvVoiceCache::Cache && IsValid() && static_cast<std::size_t>(IntValue()) < ConvVoiceCache::Cache->size() &&
         (*ConvVoiceCache::Cache)[static_cast<std::size_t>(IntValue())] != nullptr;
}

std::optional<AnyID> PersonID::CreateConvVoiceTableID(std::int32_t index) const {
  return ConvVoiceCache::CreateID(IntValue(), index);
}

std::vector<std::optional<AnyID>> PersonID::CreateConvVoiceTable() const {
  // A person without a table has no registry value: no values rather than a logged miss.
  if (!IsExistConvVoiceTable()) return {};
  return ConvVoiceCache::CreateTable(ConvVoiceTypeID(), IntValue());
}

std::string PersonID::ConvVoiceCueSheetName() const { return "Voice/ConvVoice/Conv" + EnumName(); }

engine::Routine PersonID::LoadConvVoiceCueSheet() const { return LoadCueSheetOf(*this); }

void PersonID::MakeConstructorCaches() {
  std::vector<const IDTypeInfo*> types;
  for (PersonID person : MakeList()) types.push_back(person.ConvVoiceType());
  ConvVoiceCache::InitializeCache(types);
}

}  // namespace ID
