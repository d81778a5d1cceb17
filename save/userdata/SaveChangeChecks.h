#pragma once
// What the start-up accepts of a change's journal (SaveChange::Recover): every
// record it names is one the catalogue knows, with every value in its range,
// and its action's values fit the catalogue (a product's price, a price on
// an ordeal's table, a known world) and the balance it writes.
#include "save/files/SaveChange.h"

namespace UserDatas {

class SaveChangeChecks {
 public:
  SaveChangeChecks() = delete;
  static SaveChange::Checks Make();
  // The records a journal names take its new contents in memory (the live
  // unique records, the sets' cached ones); for a journal the disk would not
  // let the start finish, so that the game goes on with the change whole.
  static void TakeInMemory(const nlohmann::json& journal);
};

}  // namespace UserDatas
