#pragma once
// The play scene's debug menu: pause, resume, retry, end towards the result
// or back to song select, auto play, and the timing pop-ups' switch.
#include "debug/play/PlayWindowPlacement.h"
#include "debug/window/ControlPoints.h"
#include "debug/window/WindowBase.h"

class PlaySequence;

class PlayDebugMenu : public Window::WindowBase {
  TW_TYPE_INLINE(PlayDebugMenu, "PlayDebugMenu", Window::WindowBase)
 public:
  // The menu of the loaded play scene, if any.
  static PlayDebugMenu* Ins();

  float Width() const override { return 300; }
  float Height() const override { return kHeaderHeight + 4 * 40 + 8; }

  void SetDisplay(bool disp);
  bool IsDisplayed() const { return displayed_; }
  void SetAuto(bool isAuto);

  // The buttons' actions, as the buttons call them.
  void OnPause();
  void OnResume();
  void OnAuto();
  void OnResult();
  void OnBack();
  void OnRetry();
  void OnClose() override;

  // The auto button's state: 1 on, 0 off.
  int AutoState = 0;
  // Timing pop-ups on.
  bool JudgeToggle = false;
  bool PauseShown() const { return pauseShown_; }
  bool PauseInteractive() const { return pauseInteractive_; }
  bool ResumeShown() const { return resumeShown_; }

  // Where each button was drawn last frame, by its caption ("Auto" for the
  // auto button, "Timing" for the pop-ups' switch).
  Window::ControlPoints Controls;
  // Opens at the left of the band above the lanes.
  PlayWindowPlacement Placement{PlayWindowPlacement::Side::Left};

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  bool IsDrawn() const override { return displayed_ && Placement.IsPlaced(); }
  void DrawContent(float scale) override;

 private:
  void Step();

  bool displayed_ = true;
  bool _isHidePlayMenu = false;
  bool pauseShown_ = true;
  bool pauseInteractive_ = false;
  bool resumeShown_ = false;
};
