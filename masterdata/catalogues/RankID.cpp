// The rank of a score.
#include "masterdata/ids/RankID.h"

#include "masterdata/ids/RankRecord.h"

namespace ID {

RankID::Enum RankID::GetRankID(int score) {
  // Walk up while the next rank's border is reached; stop at the first that
  // is not. D's border is never read, and a table shorter than ten rows
  // answers the missing ranks with its invalid row.
  int i = 0;
  while (i != Count() - 1 && GetRecord(i + 1).Border <= score) ++i;
  return static_cast<Enum>(i);
}

}  // namespace ID
