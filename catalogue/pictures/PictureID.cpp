// The members of ID::PictureID beyond the pattern.
#include "masterdata/ids/PictureID.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include "catalogue/pictures/PictureInfo.h"
#include "engine/core/Log.h"
#include "masterdata/id/IDConstructorCache.h"
#include "masterdata/id/IDTypeRegistry.h"
#include "masterdata/id/IPictureVariation.h"
#include "masterdata/ids/PictureRecord.h"
#include "masterdata/ids/TypeID.h"

namespace ID {
namespace {

using VariationCache = IDConstructorCache<iface::IPictureVariation>;

// One slot per picture value, sized on first use. A slot stays null until SetRecord fills it.
std::vector<std::shared_ptr<PictureInfo>>& StoredInfos() {
  static std::vector<std::shared_ptr<PictureInfo>> infos(static_cast<std::size_t>(PictureID::Count()));
  return infos;
}

}  // namespace

std::span<const std::shared_ptr<PictureInfo>> PictureID::PictureInfos() { return StoredInfos(); }

std::shared_ptr<PictureInfo> PictureID::PictureInfo() const {
  return IsValid() ? StoredInfos()[static_cast<std::size_t>(IntValue())] : nullptr;
}

// The pointer leads into the stored asset and does not keep it alive: once SetRecord replaces the
// slot, it may dangle. Hold the result of PictureInfo() to keep the asset longer.
const Picture::PictureClipInfos* PictureID::ClipInfos() const {
  // The qualified name is needed because inside this class plain PictureInfo finds the member
  // function.
  std::shared_ptr<::ID::PictureInfo> info = PictureInfo();
  return info ? &info->ClipInfos : nullptr;
}

void PictureID::SetRecord(const std::shared_ptr<IValsetIDSO>& idso, bool isUseOriginal) const {
  try {
    // Only the picture asset class itself; a class derived from it is refused too.
    if (!idso || typeid(*idso) != typeid(::ID::PictureInfo)) return;
    if (!IsValid()) return;
    auto info = std::dynamic_pointer_cast<::ID::PictureInfo>(idso);
    // The original is shared with the caller; a clone gets its own sprite cache, so loading or
    // releasing its sprites leaves the passed asset alone.
    StoredInfos()[static_cast<std::size_t>(IntValue())] =
        isUseOriginal ? info : std::make_shared<::ID::PictureInfo>(*info);
  } catch (const std::exception& e) {
    // Which asset and which value, so that a bad asset can be found.
    engine::Log::Error("ID.PictureInfo \"" + idso->EnumName() + "\" (value " + std::to_string(IntValue()) +
                       ") is not installed: " + e.what());
  }
}

// Underscores are dropped: a value named Foo_Bar gives PictureFooBarID.
std::string PictureID::PictureTypeName() const {
  std::string name = EnumName();
  std::erase(name, '_');
  return "Picture" + name + "ID";
}

// Strips underscores as PictureTypeName does but adds no ID suffix, so Foo_Bar is parsed as
// PictureFooBar. Keep the two in step.
TypeID PictureID::PictureTypeID() const {
  std::string name = EnumName();
  std::erase(name, '_');
  return TypeID::Parse("Picture" + name);
}

const IDTypeInfo* PictureID::PictureType() const { return IDTypeRegistry::Find("ID." + PictureTypeName()); }

std::optional<AnyID> PictureID::CreatePictureVariationID(std::int32_t index) const {
  return VariationCache::CreateID(IntValue(), index);
}

std::vector<std::optional<AnyID>> PictureID::CreatePictureVariation() const {
  return VariationCache::CreateTable(PictureTypeID(), IntValue());
}

void PictureID::MakeConstructorCaches(bool force) {
  // Without force, a cache that is already initialized is kept as it is.
  if (!force && VariationCache::IsInitialized()) return;
  std::vector<const IDTypeInfo*> types;
  // Each result is pushed, even a null one: skipping it would shift the entries after it, while
  // lookups go by the picture's value.
  for (PictureID picture : MakeList()) types.push_back(picture.PictureType());
  VariationCache::InitializeCache(types);
}

}  // namespace ID
