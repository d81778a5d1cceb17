/*
 * Attaches a logging handler to the assigned button at start, or does nothing without one.
 */
#include "debug/leftovers/ButtonTest.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "framework/core/NetFormat.h"

TW_DEFINE_TYPE(ButtonTest, "ButtonTest") { TW_FIELD(Button); }

void ButtonTest::Start() {
  engine::Behaviour::Start();
  if (!Button) return;
  // The frame count is read when the handler runs, not here.
  Button->OnSubmitAnimationEnd = engine::Action(
      [] { engine::Log::Info(NetFormat::Composite("Pushed {0}", {engine::Time::FrameCount()})); });
}
