/*
 * Counts a frame on each Draw and refreshes the text once half a second has passed.
 */
#include "debug/widgets/FpsText.h"

#include <imgui.h>

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"

void FpsText::Step(double now) {
  frameCount += 1;
  double elapsed = now - prevTime;
  if (elapsed < 0.5) return;
  char text[32];
  // Dividing by the real elapsed time keeps late refreshes right: 33 frames in 0.55 s give
  // 60.0fps.
  std::snprintf(text, sizeof text, "%.1ffps", frameCount / elapsed);
  Text = text;
  frameCount = 0;
  prevTime = now;
  if (auto* render = engine::RenderSystem::Find()) anchoredX = render->SafeArea().x + 8;
}

void FpsText::Draw(float /*scale*/) {
  Step(engine::Time::RealtimeSinceStartup());
  ImGui::TextUnformatted(Text.empty() ? "-" : Text.c_str());
}
