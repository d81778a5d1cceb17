/*
 * Keeps the development states as integers in the preferences, one key per ID type and one for the
 * master state. Getters wrap the stored number as it is, so callers must expect values outside the
 * named states.
 */
#include "masterdata/catalogues/ReleasableContentIDExtensions.h"

#include "engine/storage/Preferences.h"

namespace ID {
namespace {

constexpr const char* kMasterKey = "ContentState_Master";
constexpr int kDefaultState = 2;  // Develop

}  // namespace

std::string ReleasableContentIDExtensions::ReleaseStateKey(const IDTypeInfo& idType) {
  // A stem of Song gives ContentState_SongID; changing this format would orphan states already
  // stored.
  return "ContentState_" + idType.Stem() + "ID";
}

ContentStateID ReleasableContentIDExtensions::GetReleaseState(const IDTypeInfo& idType) {
  return ContentStateID(engine::Preferences::GetInt(ReleaseStateKey(idType), kDefaultState));
}

void ReleasableContentIDExtensions::SetReleaseState(const IDTypeInfo& idType, ContentStateID id) {
  // id is a by-value copy, so the caller's own value is not clamped.
  id.Clamp();
  engine::Preferences::SetInt(ReleaseStateKey(idType), id.IntValue());
}

ContentStateID ReleasableContentIDExtensions::GetMasterState() {
  return ContentStateID(engine::Preferences::GetInt(kMasterKey, kDefaultState));
}

void ReleasableContentIDExtensions::SetMasterState(ContentStateID id) {
  engine::Preferences::SetInt(kMasterKey, id.IntValue());
}

}  // namespace ID
