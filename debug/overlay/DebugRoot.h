#pragma once
// The debug overlay's persistent root above every scene: the column menu
// opened by Left Control + D or a shake (in exhibition mode by three fingers
// held over 5 seconds on the title), the filter panel and the in-game log
// view. It exists only where the debug tools are installed (DebugTools).
#include "debug/overlay/ShakeInput.h"
#include "debug/overlay/WindowDispMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "framework/statemachine/SingletonDontDestroy.h"

namespace DebugScene {

class DebugRoot : public SingletonDontDestroy<DebugRoot> {
  TW_TYPE_INLINE(DebugRoot, "DebugScene.DebugRoot", SingletonDontDestroy<DebugRoot>)
 public:
  WindowDispMenu* DispMenu = nullptr;
  engine::Ptr<engine::GameObject> RootMenu;
  engine::Ptr<engine::GameObject> FilterObject;
  engine::Ptr<engine::GameObject> IngameLogObject;

  bool IsUseShakeInput() const;
  // The in-game log was open at the end of the last run.
  static bool IsLastDisplayedLog();
  static void SetIsLastDisplayedLog(bool value);

  void OnShake();
  bool IsMenuShown() const;
  void SetMenuShown(bool shown);

  // Builds the menu, the panels and the menu tree under the root's object.
  void OnCreateInstance() override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void LogPointed();

  ShakeInput _shakeInput;
  float _pushTime = 0;
};

}  // namespace DebugScene
