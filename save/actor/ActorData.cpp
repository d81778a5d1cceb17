/*
 * Keeps the chosen characters and the point balance, and looks up the status and pair records that
 * belong to the choice. Changes of main character and partner are saved on request, while a
 * changed balance is written at once. The balance is clamped both when set and when read.
 */
#include "save/actor/ActorData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/core/NetFormat.h"
#include "save/SaveDebugFlags.h"
#include "save/actor/ActorPairFiles.h"
#include "save/actor/ActorStatusFiles.h"
#include "save/files/UniqueSaveFileBaseMembers.h"

namespace UserDatas {
namespace {

std::int32_t ClampTP(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, ActorData::MaxTP));
}

}  // namespace

TW_DEFINE_TYPE(ActorData, "UserDatas.ActorData") {
  TW_FIELD(MainID);
  TW_FIELD(PartnerID);
  TW_FIELD(TP);
}

std::shared_ptr<ActorStatus> ActorData::MainStatus() const {
  return ActorStatusFiles::Ins().Load(ActorStatusKey(MainID), true);
}

std::shared_ptr<ActorStatus> ActorData::PartnerStatus() const {
  return ActorStatusFiles::Ins().Load(ActorStatusKey(PartnerID), true);
}

ID::ActorID ActorData::SkillID() const {
  ID::ActorID skill = MainStatus()->SkillActorID;
  return skill.IsValid() ? skill : MainID;
}

std::shared_ptr<ActorStatus> ActorData::SkillStatus() const {
  return ActorStatusFiles::Ins().Load(ActorStatusKey(SkillID()), true);
}

std::shared_ptr<ActorPair> ActorData::MainPartnerPair() const {
  return ActorPairFiles::Ins().Load(MainID, PartnerID, true);
}

std::shared_ptr<ActorPair> ActorData::PartnerMainPair() const {
  return ActorPairFiles::Ins().Load(PartnerID, MainID, true);
}

void ActorData::SetMainID(ID::ActorID actor, bool save) {
  // Must run before MainID is overwritten: with main A and partner B, choosing B first makes A the
  // partner, then B the main character.
  if (PartnerID == actor) PartnerID = MainID;
  MainID = actor;
  if (save) Save(Written(), "");
}

void ActorData::SetPartnerID(ID::ActorID actor, bool save) {
  if (MainID == actor) MainID = PartnerID;
  PartnerID = actor;
  if (save) Save(Written(), "");
}

void ActorData::SetSkillID(ID::ActorID actor, bool save) {
  std::shared_ptr<ActorStatus> status = MainStatus();
  // The choice lives in the main character's status, not in this record, so it is the status that
  // gets saved.
  status->SkillActorID = actor;
  if (save) status->Save();
}

// Widened to 64 bits before adding, so the sum cannot overflow 32 bits before it is clamped:
// 99999990 + 50 ends at 99999999, and 30 - 100 at 0.
void ActorData::IncrementTP(std::int64_t delta) { SetTP(std::int64_t{TP} + delta); }

void ActorData::SetTP(std::int64_t value) {
  std::int32_t old = TP;
  TP = ClampTP(value);
  // Compared after clamping, so adding points to a full balance logs and writes nothing.
  if (TP == old) return;
  if (SaveDebugFlags::IsPutTpLog) engine::Log::Info(NetFormat::Composite("[TP増減] {0} → {1}", {old, TP}));
  Written()->SaveThis("");
}

ActorData* ActorData::Written() { return Ins() ? Ins() : this; }

void ReadJson(const nlohmann::json& j, ActorData& out, engine::SerializeContext& ctx) {
  engine::ReadFields(j, out, out.GetTypeInfo(), ctx);
  out.TP = ClampTP(out.TP);
}

template class UniqueSaveFileBase<ActorData>;

}  // namespace UserDatas
