#pragma once
// Hands the debug flags to the layers below, which read them through seams of
// their own (the dependencies point down). Called once at start-up.
struct DebugFlagSeams {
  static void Install();
};
