/*
 * Guards a paid map move with a record that is written before the move and deleted after it. Begin
 * stores the move and the old balance, End removes the file, and Settle uses a record still on
 * file to correct the balance. Settle reads both ActorData and MapStatusFiles, so those must be
 * loaded first.
 */
#include "save/progress/PendingMapMove.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/SaveFiles.h"
#include "framework/core/IOUtil.h"
#include "framework/core/NetFormat.h"
#include "save/actor/ActorData.h"
#include "save/files/UniqueSaveFileBaseMembers.h"
#include "save/progress/MapStatusFiles.h"

namespace UserDatas {

TW_DEFINE_TYPE(PendingMapMove, "UserDatas.PendingMapMove") {
  TW_FIELD(MapID);
  TW_FIELD(StepID);
  TW_FIELD(RequireTP);
  TW_FIELD(TPBefore);
}

// Subtracts in 64 bits, then clamps: a balance of 5 and a price of 8 give 0.
std::int32_t PendingMapMove::TPAfter() const {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{TPBefore} - RequireTP, 0, ActorData::MaxTP));
}

bool PendingMapMove::Begin(ID::MapID map, std::int32_t step, std::int32_t price, std::int32_t balance) {
  PendingMapMove move;
  move.MapID = map;
  move.StepID = step;
  move.RequireTP = price;
  move.TPBefore = balance;
  try {
    Save(&move, "");
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error("PendingMapMove: the move is not made, its record cannot be written: " +
                       std::string(e.what()));
    // Without a record an interrupted move could not be settled, so the caller has to stop here.
    return false;
  }
}

void PendingMapMove::End() {
  try {
    engine::SaveFiles::DeleteFile(GetName(""));
  } catch (const std::exception& e) {
    // Left behind, it is settled at the next start against balances that no longer match it.
    IOUtil::PutQualifiedLog(e);
  }
}

void PendingMapMove::Settle() {
  const std::string path = GetName("");
  if (!engine::SaveFiles::FileExists(path)) return;
  std::shared_ptr<PendingMapMove> move = Load("", false);
  if (!move) {
    try {
      // Moved away from path, the file no longer blocks the next start but stays available for
      // inspection.
      engine::Log::Error("PendingMapMove: the record cannot be read; kept as " + SaveFileRecovery::MoveAside(path));
    } catch (const std::exception& e) {
      IOUtil::PutQualifiedLog(e);
    }
    return;
  }
  ActorData* actor = ActorData::Ins();
  if (!actor) {
    engine::Log::Error("PendingMapMove: the balance is not loaded; the record is kept");
    // Returns without End, so a later start can still settle the move.
    return;
  }
  {
    std::shared_ptr<MapStatus> status = MapStatusFiles::Ins().Load(move->MapID, false);
    // A missing world record or step counts as not arrived.
    const StepStatus* step = status ? status->GetStatus(move->StepID) : nullptr;
    const bool arrived = step && !step->StateID.IsNoArrival();
    const std::int32_t wanted = arrived ? move->TPAfter() : move->TPBefore;
    // The balance expected if just one of the two writes happened. With 10 points and a price of
    // 3, an arrival wants 7 and has 10 as other; without arrival it is the reverse.
    const std::int32_t other = arrived ? move->TPBefore : move->TPAfter();
    const std::string what = NetFormat::Composite("PendingMapMove: a move to step {0} of {1} for {2}TP",
                                                  {move->StepID, move->MapID.EnumName(), move->RequireTP});
    // Tested first, so a free move, where both values are equal, changes nothing.
    if (actor->TP == wanted) {
      engine::Log::Info(what + (arrived ? " was written whole" : " was not made"));
    } else if (actor->TP == other) {
      engine::Log::Info(what + (arrived ? " was stopped before its payment; it is paid now"
                                        : " was stopped before its arrival; the points are given back"));
      actor->SetTP(wanted);
    } else {
      engine::Log::Warning(what + NetFormat::Composite(" does not match the balance {0}; the balance is left as it is",
                                                       {actor->TP}));
    }
  }
  // Follows SetTP: a stop in between leaves the record to be checked again. Also reached when the
  // balance matched neither value.
  End();
}

template class UniqueSaveFileBase<PendingMapMove>;

}  // namespace UserDatas
