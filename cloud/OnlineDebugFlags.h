#pragma once
// The debug tools' flags that the online dialogs read: off in the delivered
// game; the debug tools may turn them on at start-up.
struct OnlineDebugFlags {
  // The social post dialog's fixed test post goes to the player's real
  // account, so it is offered only to developers.
  static inline bool EnableTestPost = false;
  static bool IsEnableTestPost() { return EnableTestPost; }
};
