/*
 * Draws the stepper's buttons and sends Slower, Faster and Reset through SetIndex, which applies
 * the change and records it in History. The current index lives in TimeScaler, not in the window.
 * Undo and redo call TimeScaler directly, so they add no new entries.
 */
#include "debug/leftovers/TimeScaleWindow.h"

#include <imgui.h>

#include "debug/leftovers/TimeScaler.h"

void TimeScaleWindow::Awake() {
  WindowBase::Awake();
  label = "Time scale";
}

void TimeScaleWindow::SetIndex(int index) {
  const int before = TimeScaler::Index();
  TimeScaler::SetTimeScale(index);
  // Read back because the scaler clamps. At index 12, the last one, Faster asks for 13 and gets 12
  // again, so no entry is made; Reset at the default is dropped the same way.
  const int after = TimeScaler::Index();
  if (after == before) return;  // at an end of the table: nothing to undo
  // The step was made already; the command records it.
  History.Do(Command([] {}, [before] { TimeScaler::SetTimeScale(before); }, [after] { TimeScaler::SetTimeScale(after); },
                     TimeScaler::GetMagnificationText(after)));
}

void TimeScaleWindow::Step(int n) { SetIndex(TimeScaler::Index() + n); }
void TimeScaleWindow::ResetScale() { SetIndex(TimeScaler::IndexDefault); }

void TimeScaleWindow::DrawContent(float scale) {
  ImVec2 origin = ImGui::GetWindowPos();
  const ImVec2 size(90 * scale, 32 * scale);
  ImGui::SetCursorScreenPos(ImVec2(origin.x + 8 * scale, origin.y + (kHeaderHeight + 8) * scale));
  if (ImGui::Button("Slower", size)) Step(-1);
  Controls.Record("Slower");
  ImGui::SameLine();
  const std::string text = TimeScaler::GetMagnificationText(TimeScaler::Index());
  // A button only in looks: its result is ignored. The text is read after Slower was handled, so
  // that step shows in the same frame, while one by Faster shows in the next.
  ImGui::Button(text.c_str(), size);
  ImGui::SameLine();
  if (ImGui::Button("Faster", size)) Step(1);
  Controls.Record("Faster");
  ImGui::SameLine();
  if (ImGui::Button("Reset", size)) ResetScale();
  Controls.Record("Reset");
  ImGui::SetCursorScreenPos(ImVec2(origin.x + 8 * scale, ImGui::GetCursorScreenPos().y + 4 * scale));
  ImGui::BeginDisabled(!History.CanUndo());
  if (ImGui::Button("Undo", size)) History.Undo();
  Controls.Record("Undo");
  ImGui::EndDisabled();
  ImGui::SameLine();
  // Asked after Undo has been handled, so Redo becomes available in the frame of the click.
  ImGui::BeginDisabled(!History.CanRedo());
  if (ImGui::Button("Redo", size)) History.Redo();
  Controls.Record("Redo");
  ImGui::EndDisabled();
}
