#pragma once
// The debug tools' flags that the save layer reads: off in the delivered
// game; the debug tools above may turn them on at start-up.
namespace UserDatas {

struct SaveDebugFlags {
  // Log every change of the point balance.
  static inline bool IsPutTpLog = false;
  // Log the unlocks the unlock rules apply.
  static inline bool IsPutUnlockLog = false;
  // Supply 100000 points at the end of the start-up load.
  static inline bool IsAutoSupplyTP = false;
};

}  // namespace UserDatas
