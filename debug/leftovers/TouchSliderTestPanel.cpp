/*
 * Puts together the carousel, an item template and the test that joins them, all under a hidden
 * root. No items are made here: TouchSliderTest creates them from the template in its Start.
 * Everything it needs must therefore be set before the panel is shown.
 */
#include "debug/leftovers/TouchSliderTestPanel.h"

#include "debug/leftovers/PanelParts.h"
#include "debug/leftovers/TouchSliderTest.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/TouchSliderIntView.h"

namespace {

engine::RectTransform* RectBox(const char* name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size) {
  return PanelParts::Rect(PanelParts::Box(name, parent, position, size));
}

}  // namespace

engine::GameObject* TouchSliderTestPanel::Make(engine::Transform& parent) {
  auto* root = PanelParts::Root("TouchSliderTest", parent);

  // The carousel's window, 5 items of 120 with 10 between them.
  auto* window = PanelParts::Rect(PanelParts::Backing("Slider", root->transform(), {0, -160}, {650, 140}));
  auto* content = RectBox("Content", window, {0, 0}, {0, 0});
  // Anchored to the window's left edge and stretched over its full height, so the 0 in the size
  // below means as tall as the window, while 400 is a real width.
  content->SetAnchorMin({0, 0});
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({400, 0});
  auto* group = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  // The layout group only places the items; with control and expansion off they keep their own 120
  // x 120.
  group->childControlWidth = group->childControlHeight = false;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  auto* slider = window->gameObject()->AddComponent<ValsetEngine::UI::TouchSliderInt>();
  slider->m_SliderType = ValsetEngine::UI::ScrollRectTest::eSliderType::Horizontal;
  // TouchSliderTest sets this again from the template's width, also 120, so a new item size has to
  // be changed on the template.
  slider->m_Size = 120;
  slider->m_Spacing = 10;
  slider->m_IsLoop = true;
  slider->m_Content = content;

  // The item template: a button with its number.
  auto* item = RectBox("Item", root->transform(), {0, 0}, {120, 120});
  auto* face = item->gameObject()->AddComponent<engine::Image>();
  auto* button = item->gameObject()->AddComponent<ValsetEngine::UI::TWButton>();
  button->targetGraphic = face;
  auto* label = PanelParts::Label(RectBox("Label", item, {0, 0}, {120, 120})->gameObject(), 56, {0.1f, 0.1f, 0.15f, 1});
  // The label covers the whole button, so it must let presses through to the face below.
  label->raycastTarget = false;
  // The test's Start looks for this view on the template's object and creates no items without it.
  item->gameObject()->AddComponent<ValsetEngine::UI::TouchSliderIntView>();
  auto* testItem = item->gameObject()->AddComponent<ValsetEngine::UI::TouchSliderTestItem>();
  testItem->ImageButton = button;
  testItem->Text = label;

  auto* test = root->AddComponent<TouchSliderTest>();
  // Start returns at once if either field is unset, so both are filled in while the root is still
  // hidden.
  test->Slider = slider;
  test->Orig = testItem;
  return root;
}
