#pragma once
// UserDatas.ActorData: the chosen characters and the point balance
// ("Localfiles/ActorData.twp"). Main character and partner are always two
// different characters when chosen through the setters, and the balance is
// always within 0..99999999 (also as read from the file).
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Serialize.h"
#include "masterdata/ids/ActorID.h"
#include "save/files/UniqueSaveFileBase.h"

namespace UserDatas {

class ActorStatus;
class ActorPair;

class ActorData : public UniqueSaveFileBase<ActorData> {
  TW_TYPE(ActorData, UniqueSaveFileBase<ActorData>)
 public:
  static constexpr std::int32_t MaxTP = 99999999;
  // The balance: inside a change of several records it is written first.
  static constexpr bool kHoldsPayment = true;

  ID::ActorID MainID = ID::ActorID::Marbelle;
  ID::ActorID PartnerID = ID::ActorID::Pelwyn;
  std::int32_t TP = 0;

  // The statuses of the main character, the partner and the character whose
  // skills are in use (made when missing).
  std::shared_ptr<ActorStatus> MainStatus() const;
  std::shared_ptr<ActorStatus> PartnerStatus() const;
  // The main character's skill character when it is a valid character, else
  // the main character.
  ID::ActorID SkillID() const;
  std::shared_ptr<ActorStatus> SkillStatus() const;
  // The pair records of (main, partner) and (partner, main), made when missing.
  std::shared_ptr<ActorPair> MainPartnerPair() const;
  std::shared_ptr<ActorPair> PartnerMainPair() const;

  // Chooses the main character; choosing the partner swaps the two. With
  // save the record is written (without OnSaved).
  void SetMainID(ID::ActorID actor, bool save);
  // The mirror image of SetMainID.
  void SetPartnerID(ID::ActorID actor, bool save);
  // The main character's skill character; with save its status is written.
  void SetSkillID(ID::ActorID actor, bool save);

  void IncrementTP(std::int64_t delta);
  // The balance becomes value within 0..99999999; a change is written
  // (raising OnSaved), no change writes nothing.
  void SetTP(std::int64_t value);

 private:
  // The record that the setters write: the live one (this when none is live).
  ActorData* Written();
};

// Reading the record keeps the balance within 0..99999999.
void ReadJson(const nlohmann::json& j, ActorData& out, engine::SerializeContext& ctx);

// Compiled once, in ActorData.cpp.
extern template class UniqueSaveFileBase<ActorData>;

}  // namespace UserDatas
