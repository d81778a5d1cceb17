/*
 * Builds the window's widgets on Awake; the voice menu also gets the window itself, to run its
 * loading routine on.
 */
#include "debug/widgets/DebugWidgetsWindow.h"

#include "debug/widgets/BackGroundShader.h"
#include "debug/widgets/FpsText.h"
#include "debug/widgets/JudgeAdjustTest.h"
#include "debug/widgets/SystemVoiceMenu.h"

void DebugWidgetsWindow::Awake() {
  label = "Widgets";
  Fps = AddChild<FpsText>();
  Shader = AddChild<BackGroundShader>();
  JudgeAdjust = AddChild<JudgeAdjustTest>();
  Voice = AddChild<SystemVoiceMenu>(*this);
}
