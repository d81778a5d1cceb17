#pragma once
// The loading-log overlay of a transition, shown only with the debug flag.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Text.h"

class TransitionLog : public engine::Behaviour {
  TW_TYPE(TransitionLog, engine::Behaviour)
 public:
  engine::Ptr<engine::Text> LabelText;
  engine::Ptr<engine::Text> ProgressText;
  engine::Ptr<engine::Text> LogText;
  bool IsOpenable = true;

  // Active exactly when the loading log is to be shown.
  void SetActiveFromPrefs();
  // The loading manager's log, status and total progress.
  void DispProgress();
  // "Loading" with 0, 1 or 2 dots for the running time t.
  static std::string LabelFor(float t);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  void Update() override;
};
