/*
 * Fills the sample window with two elements private to this source, a text line and a slider bound
 * to the window's value.
 */
#include "debug/window/ExampleWindow.h"

#include <imgui.h>

#include "debug/window/ToolTipTrigger.h"

namespace {

class Line : public Window::WindowElementBase {
 public:
  void Draw(float /*scale*/) override { ImGui::TextUnformatted("Drag me, scale me by the corner."); }
};

class Slider : public Window::WindowElementBase {
 public:
  explicit Slider(float* value) : value_(value) {}
  void Draw(float scale) override {
    ImGui::SetNextItemWidth(240 * scale);
    ImGui::SliderFloat("##value", value_, 0, 1);
    // Must directly follow the slider, because the trigger asks ImGui about the last item.
    tip_.After();
  }

 private:
  // Points into the window, which must outlive this element.
  float* value_;
  Window::ToolTipTrigger tip_{"A slider: dragging it leaves the window in place."};
};

}  // namespace

void ExampleWindow::Awake() {
  label = "Example";
  AddChild<Line>();
  AddChild<Slider>(&value);
}
