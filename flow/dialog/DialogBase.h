#pragma once
// The storage of the dialog contract over a dialog's own state machine. Each
// dialog defines IsDone from its states.
#include "engine/core/Ptr.h"
#include "engine/ui/Retarget.h"
#include "flow/dialog/IDialog.h"
#include "framework/statemachine/StateMonoBehavior.h"

template <engine::NamedEnum T>
class DialogBase : public StateMonoBehavior<T>, public IDialog {
  TW_TYPE_INLINE(DialogBase, "DialogBase", StateMonoBehavior<T>)
 public:
  DialogBase() = default;
  // A copy keeps its fields but none of the callbacks chained on the original.
  DialogBase(const DialogBase& other) : StateMonoBehavior<T>(other), _exitCode(other._exitCode), _parent(other._parent) {}

  int ExitCode() const override { return _exitCode; }
  const CloseTask& OnCloseTask() const override { return _onCloseTask; }
  void OnCloseTask(CloseTask task) override { _onCloseTask = std::move(task); }
  engine::RectTransform* Parent() const override { return _parent.Get(); }
  void Parent(engine::RectTransform* parent) override { _parent = parent; }
  engine::Event<>& OnOpen() override { return _onOpen; }
  engine::Event<>& OnExit() override { return _onExit; }
  engine::Event<>& OnCloseed() override { return _onCloseed; }
  engine::GameObject* gameObject() const override { return engine::Component::gameObject(); }
  engine::Transform* transform() const override { return engine::Component::transform(); }

  // A copy's references into the copied tree name the copy's objects.
  void OnCloned(const engine::CloneMap& map) override {
    StateMonoBehavior<T>::OnCloned(map);
    engine::Retarget(_parent, map);
  }

 protected:
  // Only the dialog itself decides.
  void SetExitCode(int code) { _exitCode = code; }

  int _exitCode = -1;
  engine::Ptr<engine::RectTransform> _parent;
  engine::Event<> _onOpen;
  engine::Event<> _onExit;
  engine::Event<> _onCloseed;
  CloseTask _onCloseTask;
};
