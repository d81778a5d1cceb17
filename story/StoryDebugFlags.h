#pragma once
// The debug tools' flags that the story reads: off in the delivered game; the
// debug tools above may turn them on at start-up.
struct StoryDebugFlags {
  // Ordeals count as completed without a play, and a conversation is skipped
  // without asking.
  static inline bool AutoCompOrdeal = false;
  static bool IsAutoCompOrdeal() { return AutoCompOrdeal; }
};
