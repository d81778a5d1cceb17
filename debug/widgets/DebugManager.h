#pragma once
// The persistent debug manager shell: restores its members after creation
// and saves them at its end (none are registered, so it changes nothing).
#include "debug/window/AutoRestoration.h"
#include "framework/statemachine/SingletonDontDestroy.h"

class DebugManager : public SingletonDontDestroy<DebugManager> {
  TW_TYPE_INLINE(DebugManager, "DebugManager", SingletonDontDestroy<DebugManager>)
 public:
  void OnCreateInstance() override {
    _restore.Tag = "DebugManager";
    _restore.Restore();
  }

 protected:
  void OnDestroy() override {
    SingletonDontDestroy<DebugManager>::OnDestroy();
    _restore.Save();
  }

 private:
  Window::AutoRestoration _restore;
};
