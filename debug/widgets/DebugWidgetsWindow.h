#pragma once
// The window of the small debug widgets: frame rate, background shader,
// judge-offset test value and navigator voice.
#include "debug/window/WindowBase.h"

class FpsText;
class BackGroundShader;
class JudgeAdjustTest;
class SystemVoiceMenu;

class DebugWidgetsWindow : public Window::WindowBase {
  TW_TYPE_INLINE(DebugWidgetsWindow, "DebugWidgetsWindow", Window::WindowBase)
 public:
  float Width() const override { return 460; }

  FpsText* Fps = nullptr;
  BackGroundShader* Shader = nullptr;
  JudgeAdjustTest* JudgeAdjust = nullptr;
  SystemVoiceMenu* Voice = nullptr;

 protected:
  void Awake() override;
};
