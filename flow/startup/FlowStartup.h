#pragma once
// What runs before the first scene: the asset cache is emptied and handed to
// the master data, the sequence manager is made (Root.RootStart); then the
// first scene of the build ("00_Root") is loaded, and after it the easing
// curves are built and the UI fade lists emptied.
class FlowStartup {
 public:
  FlowStartup() = delete;
  // The load-time hooks.
  static void BeforeFirstScene();
  // The load-time hooks once the first scene has loaded.
  static void AfterFirstScene();
  // The hooks, then the first scene; false (logged) when it cannot be loaded.
  static bool Start();
};
