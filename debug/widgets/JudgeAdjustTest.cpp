/*
 * Each button goes through Store, which writes the preference and then rebuilds the label from the
 * stored value. A change made elsewhere shows only after the next press.
 */
#include "debug/widgets/JudgeAdjustTest.h"

#include <imgui.h>

#include <cstdio>

#include "engine/storage/Preferences.h"

void JudgeAdjustTest::Store(float value) {
  engine::Preferences::SetFloat(kKey, value);
  Refresh();
}

void JudgeAdjustTest::Reset() { Store(0); }
// There is no lower bound: from 0 one press stores -0.01, shown as -0.010.
void JudgeAdjustTest::Add1() { Store(engine::Preferences::GetFloat(kKey, 0) - 0.01f); }
void JudgeAdjustTest::Add2() { Store(engine::Preferences::GetFloat(kKey, 0) + 0.01f); }

void JudgeAdjustTest::Refresh() {
  char text[48];
  std::snprintf(text, sizeof text, "%.3fms", static_cast<double>(engine::Preferences::GetFloat(kKey, 0)));
  Label = text;
}

void JudgeAdjustTest::Draw(float /*scale*/) {
  if (ImGui::Button("Reset")) Reset();
  ImGui::SameLine();
  if (ImGui::Button("-0.01")) Add1();
  ImGui::SameLine();
  if (ImGui::Button("+0.01")) Add2();
  ImGui::SameLine();
  ImGui::TextUnformatted(Label.c_str());
}
