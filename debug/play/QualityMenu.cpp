/*
 * Passes a slider's value to the engine's quality level, the label and the settings record. Waking
 * goes through the same setter with the engine's current level, so all of them agree from the
 * start. The label and the record take the level the engine reports after the set, not the one
 * asked for.
 */
#include "debug/play/QualityMenu.h"

#include <imgui.h>

#include "engine/render/QualitySettings.h"
#include "save/config/ConfigData.h"
#include "save/userdata/UserData.h"

namespace {
// The engine's level names: 0 draws without post-processing, 1 with it.
const char* LevelName(int level) { return level == 0 ? "Low" : "High"; }
}  // namespace

void QualityMenu::Awake() {
  label = "Quality";
  // Levels count from 0: three levels give a slider from 0 to 2.
  SliderMax = engine::QualitySettings::LevelCount() - 1;
  SetQuality(engine::QualitySettings::GetQualityLevel());
}

void QualityMenu::Update() { Placement.Step(*this); }

void QualityMenu::SetQuality(int level) {
  if (QualitySlider != level) QualitySlider = level;
  engine::QualitySettings::SetQualityLevel(level);
  QualityValueLabel.clear();
  // "Low" becomes L, o and w on three lines, so the name stands upright beside the slider.
  for (const char* c = LevelName(engine::QualitySettings::GetQualityLevel()); *c; ++c) {
    QualityValueLabel += *c;
    QualityValueLabel += '\n';
  }
  if (UserDatas::ConfigData* config = UserData::Config())
    config->Graphic.QualitySettings = engine::QualitySettings::GetQualityLevel();
}

void QualityMenu::DrawContent(float scale) {
  ImVec2 origin = ImGui::GetWindowPos();
  ImGui::SetCursorScreenPos(ImVec2(origin.x + 8 * scale, origin.y + (kHeaderHeight + 8) * scale));
  ImGui::SetNextItemWidth(160 * scale);
  int value = QualitySlider;
  if (ImGui::SliderInt("##quality", &value, 0, SliderMax)) SetQuality(value);
  Controls.Record("Slider");
  ImGui::SameLine();
  ImGui::TextUnformatted(QualityValueLabel.c_str());
}
