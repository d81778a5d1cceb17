#pragma once
// The busy overlay of a scene: routines that may take a while run through
// it; it fades in while at least one runs and out when the last ends, and a
// least display time keeps it from flashing.
#include <functional>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/statemachine/SingletonStateInScene.h"

namespace WaitingFilterStates {
TW_ENUM(eState, Idle, In, Display, Out)
}

class WaitingFilter : public SingletonStateInScene<WaitingFilter, WaitingFilterStates::eState> {
  TW_TYPE(WaitingFilter, SingletonStateInScene<WaitingFilter, WaitingFilterStates::eState>)
 public:
  using eState = WaitingFilterStates::eState;

  engine::Ptr<engine::CanvasGroup> CanvasGroup;
  engine::Ptr<engine::RectTransform> IconImage;
  std::vector<engine::Ptr<engine::GameObject>> IconList;
  int LastWaitingID = 0;
  std::vector<int> WaitingList;

  // Runs routine to its end under the overlay, held at least securitySeconds.
  engine::Routine Wait(engine::Routine routine, float securitySeconds);
  // Holds the overlay while condition is true, at least securitySeconds.
  engine::Routine Wait(std::function<bool()> condition, float securitySeconds);
  int OnWaitStart();
  void OnWaitEnd(int id);

  void EnterIdle();
  void ExecuteIdle();
  engine::Routine ExecuteIn();
  void ExecuteDisplay();
  engine::Routine ExecuteOut();

 protected:
  void Awake() override;

 private:
  // A token that is released however the wait ends.
  struct Token {
    engine::Ptr<WaitingFilter> owner;
    int id = -1;
    void Release();
    ~Token() { Release(); }
  };
  void TurnIcon();
  void SetBlocking(bool on);
  float Alpha() const { return CanvasGroup ? CanvasGroup->Alpha() : 0.0f; }
  void SetAlpha(float a) {
    if (CanvasGroup) CanvasGroup->SetAlpha(a);
  }
};
