/*
 * Connects a number carousel to its test items. Start hooks the callbacks, has the carousel create
 * its views from the template, fills the numbers and selects the first. From then on a display
 * change leads to Relabel, which rewrites the items from the carousel's state, and a press on an
 * item sets the carousel's target index.
 */
#include "debug/leftovers/TouchSliderTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/input/Input.h"
#include "framework/core/NetFormat.h"

TW_DEFINE_TYPE(TouchSliderTest, "TouchSliderTest") {
  TW_FIELD(Slider);
  TW_FIELD(Orig);
  TW_FIELD(IsVertical);
  TW_FIELD(Count);
}

ValsetEngine::UI::TouchSliderTestItem* TouchSliderTest::ItemOf(ValsetEngine::UI::TouchSliderIntView* view) {
  return view ? view->gameObject()->GetComponent<ValsetEngine::UI::TouchSliderTestItem>() : nullptr;
}

void TouchSliderTest::Start() {
  engine::Behaviour::Start();
  if (!Slider || !Orig) return;
  auto* slider = Slider.Get();
  // Hooked up before Create and SetIndex, so display changes raised during the set-up are not
  // missed.
  slider->onDisplayChanged = engine::Action([this, slider] {
    Relabel();
    engine::Log::Info(NetFormat::Composite("disp  : {0}, {1}", {slider->Index, engine::Time::FrameCount()}));
  });
  slider->onIndexChanged = engine::Action([slider] {
    engine::Log::Info(NetFormat::Composite("index : {0}, {1}", {slider->Index, engine::Time::FrameCount()}));
  });
  engine::RectTransform* rect = Orig->RectTransform();
  // The item size follows the template along the scrolling direction: height when vertical, width
  // otherwise. Without a rectangle the size already set is kept.
  slider->m_Size = rect ? (IsVertical ? rect->GetRect().height : rect->GetRect().width) : slider->m_Size;
  auto* view = Orig->gameObject()->GetComponent<ValsetEngine::UI::TouchSliderIntView>();
  if (!view) return;
  slider->Create(
      view,
      [slider](ValsetEngine::UI::TouchSliderIntView* made) {
        const int position = static_cast<int>(slider->Objects.size());
        // The item keeps its place in the row, while LoopStartIndex is read at the press, after
        // any scrolling. Place 2 with a start of 4 aims at 6.
        if (auto* item = ItemOf(made); item && item->ImageButton)
          item->ImageButton->SetCallback(
              engine::Action([slider, position] { slider->SetTargetIndex(position + slider->LoopStartIndex); }));
      },
      false, true);
  // Emptied first so that the numbers are exactly 0 to Count-1; the default Count of 3 gives 0, 1,
  // 2.
  slider->Source.clear();
  for (int i = 0; i < Count; ++i) slider->Source.push_back(i);
  slider->SetIndex(0, true, true);
}

void TouchSliderTest::Relabel() {
  if (!Slider) return;
  auto* slider = Slider.Get();
  // Bounded by both counts, as the display count may differ from the number of objects made.
  for (int i = 0; i < slider->DispObjectCount() && i < static_cast<int>(slider->Objects.size()); ++i) {
    auto* item = ItemOf(slider->Objects[static_cast<std::size_t>(i)].Get());
    if (!item) continue;
    // Start plus place can run past the last number, so Clamp has to bring it into range before it
    // indexes Source.
    const int source = slider->Clamp(slider->LoopStartIndex + i);
    if (item->Text) item->Text->SetText(std::to_string(slider->Source[static_cast<std::size_t>(source)]));
    if (item->ImageButton && item->ImageButton->targetGraphic)
      item->ImageButton->targetGraphic->SetColor(source == slider->Index ? engine::Color{0.5f, 0.5f, 0.5f, 1}
                                                                          : engine::Color::White());
  }
}

void TouchSliderTest::Update() {
  engine::Behaviour::Update();
  if (Slider && engine::Input::GetKeyDown('s')) Slider->ResetPosition();
}
