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
};

}  // namespace UserDatas
