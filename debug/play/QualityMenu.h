#pragma once
// Sets the engine's quality level from a slider; the settings record follows
// in memory only.
#include <string>

#include "debug/play/PlayWindowPlacement.h"
#include "debug/window/ControlPoints.h"
#include "debug/window/WindowBase.h"

class QualityMenu : public Window::WindowBase {
  TW_TYPE_INLINE(QualityMenu, "QualityMenu", Window::WindowBase)
 public:
  float Width() const override { return 260; }
  float Height() const override { return kHeaderHeight + 80; }

  void SetQuality(int level);
  int QualitySlider = 0;
  int SliderMax = 0;
  // The level's name with a line break after every character.
  std::string QualityValueLabel;

  // Where the slider ("Slider") was drawn last frame.
  Window::ControlPoints Controls;
  // Opens at the right of the band above the lanes.
  PlayWindowPlacement Placement{PlayWindowPlacement::Side::Right};

 protected:
  void Awake() override;
  void Update() override;
  bool IsDrawn() const override { return Placement.IsPlaced(); }
  void DrawContent(float scale) override;
};
