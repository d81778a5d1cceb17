/*
 * Installs the game's record tables from one loaded asset into the ID types that own them.
 * LoadResources fetches the set and passes control to LoadResourcesImpl, which walks Entries and
 * hands each table to its ID type through SetInfo. The fields, their registration and the entries
 * are expanded from the same rows of ResourceRecordList.h, so they agree in names and order. That
 * list is included several times under different definitions of TW_RESOURCE_RECORD, so it must not
 * carry an include guard, and the macro must be undefined after each use.
 */
#include "masterdata/id/ResourceRecords.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "masterdata/id/IDTypeInfo.h"
#include "masterdata/id/IRecord.h"
#include "masterdata/ids/ActorCommonAnimeID.h"
#include "masterdata/ids/ActorCommonAnimeRecord.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/ActorRecord.h"
#include "masterdata/ids/CommonDialogID.h"
#include "masterdata/ids/CommonDialogRecord.h"
#include "masterdata/ids/ConfigJudgeAdjustID.h"
#include "masterdata/ids/ConfigJudgeAdjustRecord.h"
#include "masterdata/ids/ConfigLaneAdjustID.h"
#include "masterdata/ids/ConfigLaneAdjustRecord.h"
#include "masterdata/ids/ConfigNoteSpeedID.h"
#include "masterdata/ids/ConfigNoteSpeedRecord.h"
#include "masterdata/ids/ConvVoiceMarbelleID.h"
#include "masterdata/ids/ConvVoiceMarbelleRecord.h"
#include "masterdata/ids/ConvVoicePelwynID.h"
#include "masterdata/ids/ConvVoicePelwynRecord.h"
#include "masterdata/ids/ConversationAnimationID.h"
#include "masterdata/ids/ConversationAnimationRecord.h"
#include "masterdata/ids/ConversationAnimationTypeID.h"
#include "masterdata/ids/ConversationAnimationTypeRecord.h"
#include "masterdata/ids/ConversationAudioTypeID.h"
#include "masterdata/ids/ConversationAudioTypeRecord.h"
#include "masterdata/ids/ConversationID.h"
#include "masterdata/ids/ConversationPicturePositionID.h"
#include "masterdata/ids/ConversationPicturePositionRecord.h"
#include "masterdata/ids/ConversationRecord.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/DifficultRecord.h"
#include "masterdata/ids/DovaneWordID.h"
#include "masterdata/ids/DovaneWordRecord.h"
#include "masterdata/ids/EditLaneID.h"
#include "masterdata/ids/EditLaneRecord.h"
#include "masterdata/ids/EventID.h"
#include "masterdata/ids/EventRecord.h"
#include "masterdata/ids/ItemID.h"
#include "masterdata/ids/ItemRecord.h"
#include "masterdata/ids/JudgeLimitID.h"
#include "masterdata/ids/JudgeLimitRecord.h"
#include "masterdata/ids/JudgeTextSkinID.h"
#include "masterdata/ids/JudgeTextSkinRecord.h"
#include "masterdata/ids/LaneGroupID.h"
#include "masterdata/ids/LaneGroupRecord.h"
#include "masterdata/ids/LaneSkinID.h"
#include "masterdata/ids/LaneSkinRecord.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/MapRecord.h"
#include "masterdata/ids/MiscLockID.h"
#include "masterdata/ids/MiscLockRecord.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/OrdealRecord.h"
#include "masterdata/ids/PictureBriselDefaultID.h"
#include "masterdata/ids/PictureCorvaneDefaultID.h"
#include "masterdata/ids/PictureDovaneDefaultID.h"
#include "masterdata/ids/PictureDwerinDefaultID.h"
#include "masterdata/ids/PictureErdwinDefaultID.h"
#include "masterdata/ids/PictureFennetLargeID.h"
#include "masterdata/ids/PictureFernoaDefaultID.h"
#include "masterdata/ids/PictureGendleDefaultID.h"
#include "masterdata/ids/PictureGlimoraDefaultID.h"
#include "masterdata/ids/PictureGobbinDefaultID.h"
#include "masterdata/ids/PictureID.h"
#include "masterdata/ids/PictureKestalDefaultID.h"
#include "masterdata/ids/PictureMarbelleDefaultID.h"
#include "masterdata/ids/PictureMaskID.h"
#include "masterdata/ids/PictureMaskRecord.h"
#include "masterdata/ids/PictureNimsyDefaultID.h"
#include "masterdata/ids/PictureObrenDefaultID.h"
#include "masterdata/ids/PictureOmbrelDefaultID.h"
#include "masterdata/ids/PicturePelwynDefaultID.h"
#include "masterdata/ids/PicturePimbryDefaultID.h"
#include "masterdata/ids/PicturePlumvaleDefaultID.h"
#include "masterdata/ids/PicturePockletDefaultID.h"
#include "masterdata/ids/PictureRaunaDefaultID.h"
#include "masterdata/ids/PictureRecord.h"
#include "masterdata/ids/PictureRondelDefaultID.h"
#include "masterdata/ids/PictureSabrelDefaultID.h"
#include "masterdata/ids/PictureSprellDefaultID.h"
#include "masterdata/ids/PictureTolvieDefaultID.h"
#include "masterdata/ids/PictureTriskDefaultID.h"
#include "masterdata/ids/PictureVariationRecord.h"
#include "masterdata/ids/PictureVelisseDefaultID.h"
#include "masterdata/ids/PictureWufDefaultID.h"
#include "masterdata/ids/PlayStateID.h"
#include "masterdata/ids/PlayStateRecord.h"
#include "masterdata/ids/RankID.h"
#include "masterdata/ids/RankRecord.h"
#include "masterdata/ids/ReleasableContentID.h"
#include "masterdata/ids/ReleasableContentRecord.h"
#include "masterdata/ids/RewardID.h"
#include "masterdata/ids/RewardRecord.h"
#include "masterdata/ids/SaveFileTypeID.h"
#include "masterdata/ids/SaveFileTypeRecord.h"
#include "masterdata/ids/SceneID.h"
#include "masterdata/ids/SceneRecord.h"
#include "masterdata/ids/SkillBriselID.h"
#include "masterdata/ids/SkillCorvaneID.h"
#include "masterdata/ids/SkillDovaneID.h"
#include "masterdata/ids/SkillDwerinID.h"
#include "masterdata/ids/SkillErdwinID.h"
#include "masterdata/ids/SkillGendleID.h"
#include "masterdata/ids/SkillGlimoraID.h"
#include "masterdata/ids/SkillGobbinID.h"
#include "masterdata/ids/SkillID.h"
#include "masterdata/ids/SkillKestalID.h"
#include "masterdata/ids/SkillMarbelleID.h"
#include "masterdata/ids/SkillObrenID.h"
#include "masterdata/ids/SkillOmbrelID.h"
#include "masterdata/ids/SkillPelwynID.h"
#include "masterdata/ids/SkillPimbryID.h"
#include "masterdata/ids/SkillPlumvaleID.h"
#include "masterdata/ids/SkillRecord.h"
#include "masterdata/ids/SkillRondelID.h"
#include "masterdata/ids/SkillSabrelID.h"
#include "masterdata/ids/SkillSprellID.h"
#include "masterdata/ids/SkillTableID.h"
#include "masterdata/ids/SkillTableRecord.h"
#include "masterdata/ids/SkillTest001ID.h"
#include "masterdata/ids/SkillTest002ID.h"
#include "masterdata/ids/SkillTest003ID.h"
#include "masterdata/ids/SkillTest004ID.h"
#include "masterdata/ids/SkillTest005ID.h"
#include "masterdata/ids/SkillTolvieID.h"
#include "masterdata/ids/SkillTriskID.h"
#include "masterdata/ids/SkillUnitID.h"
#include "masterdata/ids/SkillUnitRecord.h"
#include "masterdata/ids/SkillVelisseID.h"
#include "masterdata/ids/SkillWufID.h"
#include "masterdata/ids/SongID.h"
#include "masterdata/ids/SongRecord.h"
#include "masterdata/ids/StepConditionID.h"
#include "masterdata/ids/StepConditionRecord.h"
#include "masterdata/ids/SystemVoiceID.h"
#include "masterdata/ids/SystemVoiceRecord.h"
#include "masterdata/ids/SystemVoiceSkinID.h"
#include "masterdata/ids/SystemVoiceSkinRecord.h"
#include "masterdata/ids/TpBonusID.h"
#include "masterdata/ids/TpBonusRecord.h"
#include "masterdata/ids/TpProductID.h"
#include "masterdata/ids/TpProductRecord.h"
#include "masterdata/ids/UniquePictureID.h"
#include "masterdata/ids/UniquePictureRecord.h"
#include "masterdata/ids/VZoomID.h"
#include "masterdata/ids/VZoomRecord.h"

namespace ID {

// Each list row registers one field under its own name, which is the key that names the table in
// content. Renaming a field in the list therefore also changes the key that the content must use.
TW_DEFINE_TYPE(ResourceRecords, "ID.ResourceRecords") {
#define TW_RESOURCE_RECORD(field, table, id) TW_FIELD(field);
#include "masterdata/id/ResourceRecordList.h"
#undef TW_RESOURCE_RECORD
}

// Each row becomes a field name, a pointer to the ID type's StaticIDType and a lambda that reads
// the field. The lambda captures nothing, so it converts to the plain function pointer that Entry
// stores. Returning the field as shared_ptr<IRecord> needs the complete table class, which the
// header only forward-declares; this is why the record headers are included above.
std::span<const ResourceRecords::Entry> ResourceRecords::Entries() {
  // Static, because the returned span only refers to the array and would dangle if the array ended
  // with the call. The entries hold functions, not tables, so one array serves every set.
  static const Entry entries[] = {
#define TW_RESOURCE_RECORD(field, table, id) \
  {#field, &id::StaticIDType, [](const ResourceRecords& set) -> std::shared_ptr<IRecord> { return set.field; }},
#include "masterdata/id/ResourceRecordList.h"
#undef TW_RESOURCE_RECORD
  };
  return entries;
}

// The two kinds of failure stay apart: no set at all gives nullopt, while a set with empty fields
// gives a result that names them in missing.
std::optional<ResourceRecords::InstallResult> ResourceRecords::LoadResources() {
  auto set = engine::Resources::Load<ResourceRecords>(ResourcePath);
  // Must come before the call on set below, which needs an object. Returning here also leaves the
  // ID types untouched, as SetInfo is not reached.
  if (!set) {
    engine::Log::Error(std::string("ID.ResourceRecords: \"") + ResourcePath +
                       "\" could not be loaded; no record table is installed");
    return std::nullopt;
  }
  // The ID types get copies, so the installed tables do not depend on set once this returns.
  return set->LoadResourcesImpl();
}

// Goes through the entries once, counting and installing in the same pass. With 60 entries of
// which 2 hold no table, installed ends at 58 and missing has 2 names; the two always add up to
// the number of entries.
ResourceRecords::InstallResult ResourceRecords::LoadResourcesImpl() const {
  InstallResult result;
  for (const Entry& entry : Entries()) {
    // Holds a share of the table for this round, so the raw asset pointer taken from it below
    // stays valid.
    std::shared_ptr<IRecord> table = entry.table(*this);
    // IRecord is only the table's interface, so this casts across to the engine object that knows
    // whether it is alive. A null table gives a null asset.
    auto* asset = dynamic_cast<const engine::Object*>(table.get());
    // A destroyed table can still have a non-null pointer, so IsAlive is asked as well.
    // InstallTable also treats null and destroyed tables as absent, which keeps this count in step
    // with what is installed.
    if (table && asset && asset->IsAlive()) ++result.installed;
    else result.missing.emplace_back(entry.field);
    // Called for absent tables too, since it is the ID type that logs the gap and keeps its
    // earlier table. The false asks for a copy instead of the loaded table itself.
    entry.idType().SetInfo(table, false);
  }
  return result;
}

}  // namespace ID
