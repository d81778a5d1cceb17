#pragma once
// What the dialog manager and callers need of a pop-up: the decision, the
// done flag, the callbacks around opening and closing, the layer it is
// placed under, and a wait until it is done.
#include <functional>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransform.h"

class IDialog {
  TW_INTERFACE(IDialog, "IDialog")

 public:
  using CloseTask = std::function<engine::Routine()>;

  virtual ~IDialog() = default;
  virtual int ExitCode() const = 0;
  virtual bool IsDone() const = 0;
  virtual const CloseTask& OnCloseTask() const = 0;
  virtual void OnCloseTask(CloseTask task) = 0;
  virtual engine::RectTransform* Parent() const = 0;
  virtual void Parent(engine::RectTransform* parent) = 0;
  // Multicast: callers and the manager chain onto them and may clear them.
  virtual engine::Event<>& OnOpen() = 0;
  virtual engine::Event<>& OnExit() = 0;
  virtual engine::Event<>& OnCloseed() = 0;
  virtual engine::GameObject* gameObject() const = 0;
  virtual engine::Transform* transform() const = 0;

  // Ends in the step in which IsDone is true (at once when it is).
  engine::Routine WaitDone();
};
