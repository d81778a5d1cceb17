#pragma once
// A key-driven harness for the dialog manager: D pushes a sample dialog
// after the shown ones, F over them (each at a random place, captioned with
// a running count); W holds the waiting filter until E (at least a second).
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/TypeInfo.h"

namespace DialogExample {

class DialogBase;

class DialogTest : public engine::Behaviour {
  TW_TYPE(DialogTest, engine::Behaviour)
 public:
  // The sample dialog copied on each push (made hidden under this object when none is set).
  engine::Ptr<engine::GameObject> Original;
  int Count = 0;

  // What D (isOverlap false) and F (true) do.
  DialogBase* Push(bool isOverlap);
  // What W does.
  void StartWait();
  bool IsWaiting() const { return waiting_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine Wait();
  void MakeOriginal();
  bool waiting_ = false;
};

}  // namespace DialogExample
