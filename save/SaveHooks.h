#pragma once
// What the save layer hands to the layers below it at start-up: readers of
// the live settings record for the vibration switch and the lane-adjust
// step. Until installed (or without a live settings record) those read the
// values of a new record.
namespace UserDatas {

class SaveHooks {
 public:
  SaveHooks() = delete;
  static void Install();
  // Takes them away again (the lower layers read their defaults).
  static void Uninstall();
};

}  // namespace UserDatas
