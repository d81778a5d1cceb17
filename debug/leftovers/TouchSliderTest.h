#pragma once
// The carousel test: a number carousel over 0..Count-1 whose items show
// their numbers (the current one greyed), move the carousel to themselves
// when pressed, and log every display and index change. S resets it.
#include "debug/leftovers/TouchSliderTestItem.h"
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "framework/ui/TouchSliderInt.h"

class TouchSliderTest : public engine::Behaviour {
  TW_TYPE(TouchSliderTest, engine::Behaviour)
 public:
  engine::Ptr<ValsetEngine::UI::TouchSliderInt> Slider;
  // The item template (it also carries the carousel's number view).
  engine::Ptr<ValsetEngine::UI::TouchSliderTestItem> Orig;
  bool IsVertical = false;
  int Count = 3;

  void Relabel();
  // The item a view shows (none for a view without one).
  static ValsetEngine::UI::TouchSliderTestItem* ItemOf(ValsetEngine::UI::TouchSliderIntView* view);

 protected:
  void Start() override;
  void Update() override;
};
