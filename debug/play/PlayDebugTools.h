#pragma once
// Puts the play debug menu and the timing pop-ups into a play scene that
// has none (the debug overlay does it each frame).
struct PlayDebugTools {
  // Whether the tools were added now.
  static bool Attach();
};
