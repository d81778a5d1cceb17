#pragma once
// UserDatas.PendingMapMove: a priced move on a world map while its writes
// are under way ("Localfiles/PendingMapMove.twp"). A move saves the arrival
// in the world's MapStatus and the lowered balance in ActorData: two files,
// so a stop between the two writes would leave a free move or points paid
// for nothing. The map writes this record before either write and deletes
// it after both; a record still on file at start-up means the game stopped
// in between, and Settle makes the balance agree with the arrival on file.
#include <cstdint>

#include "masterdata/ids/MapID.h"
#include "save/files/UniqueSaveFileBase.h"

namespace UserDatas {

class PendingMapMove : public UniqueSaveFileBase<PendingMapMove> {
  TW_TYPE(PendingMapMove, UniqueSaveFileBase<PendingMapMove>)
 public:
  ID::MapID MapID = ID::MapID::Main_00;
  std::int32_t StepID = -1;
  std::int32_t RequireTP = 0;
  // The balance before the move.
  std::int32_t TPBefore = 0;

  // The balance the move leaves (within the balance's range).
  std::int32_t TPAfter() const;

  // Writes the record; false (logged) when it could not be written, and the
  // move must then not go on.
  static bool Begin(ID::MapID map, std::int32_t step, std::int32_t price, std::int32_t balance);
  // Both writes are done: the record goes.
  static void End();
  // At start-up, after the records are loaded: with a record on file, the
  // balance becomes the one after the move when the step is reached in the
  // world's saved record, else the one before it; a balance that is neither
  // of the two (a record left over from an older run) is left as it is. The
  // record is then deleted; one that cannot be read is moved aside.
  static void Settle();
};

// Compiled once, in PendingMapMove.cpp.
extern template class UniqueSaveFileBase<PendingMapMove>;

}  // namespace UserDatas
