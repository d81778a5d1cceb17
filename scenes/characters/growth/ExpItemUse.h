#pragma once
// Spending experience items (ItemID Exp_01) on a character: how many may be
// used, and the use itself.
//
// The item count and the character's experience are two files, saved
// together (UserDatas::SaveChange): when the disk refuses the change both
// stay as their files are, in memory too.
#include <cstdint>
#include <string>

#include "masterdata/ids/ActorID.h"

namespace UserDatas {
class ActorStatus;
}

namespace ActorSelect {

class ExpItemUse {
 public:
  ExpItemUse() = delete;

  struct Result {
    bool Spent = false;
    bool NotSaved = false;  // the disk refused the change
    // Told when the disk refused the change.
    static constexpr const char* NotSavedText = "記録できませんでした。\nもう一度お試しください。";
    std::int32_t BeforeLevel = 0;
    std::int32_t AfterLevel = 0;
  };

  // What the experience-item dialog shows for a count: the level and gauge
  // now and after the use (the saved status is not touched); the gauge after
  // the use shows at most 100%.
  struct Preview {
    std::string BeforeLevel, BeforePercentage, AfterLevel, AfterPercentage;
  };
  static Preview PreviewOf(const UserDatas::ActorStatus& status, std::int32_t count, std::int32_t amount);

  // The experience one item grants.
  static std::int32_t Amount();
  // The player's count of the item.
  static std::int32_t Owned();
  // The items that fill the character's whole experience table from its
  // total (rounded up), but no more than owned.
  static std::int32_t MaxUses(const UserDatas::ActorStatus& status, std::int32_t owned, std::int32_t amount);
  // Spends count items on the character (never more than owned) and adds
  // their experience; both records are written. Nothing changes for a count
  // of 0, a character at the level cap or a change the disk refused (logged;
  // Spent false).
  static Result Spend(ID::ActorID actor, std::int32_t count);
};

}  // namespace ActorSelect
