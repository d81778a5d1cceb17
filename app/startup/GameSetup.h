#pragma once
// The game's start-up between its layers: what the executable (and the
// whole-game tests) install before the first scene, the links the lower
// layers read through settable hooks, then the scene flow's start.
class GameSetup {
 public:
  GameSetup() = delete;
  // Every hook and start-up step of the layers.
  static void Install();
  // The hooks back to their defaults (the lower layers read their own).
  static void Uninstall();
  // Install, then the load-time hooks and the root scene. False when the
  // first scene could not be loaded.
  static bool Start();
};
