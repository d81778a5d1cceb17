#pragma once
// A page of one field that sends one request: Confirm sends it, and the page
// ends once it succeeded (a failure is shown and the page waits again); Back
// ends the page.
#include "engine/core/TypeInfo.h"
#include "engine/services/ServiceTask.h"
#include "engine/ui/InputField.h"
#include "cloud/CloudSyncDialogSequence.h"

namespace CloudSync {

template <engine::NamedEnum T>
class CloudSyncFormPage : public CloudSyncDialogSequence<T> {
 public:
  engine::Ptr<ValsetEngine::UI::TWButton> ConfirmButton;
  engine::Ptr<ValsetEngine::UI::TWButton> BackButton;

  void ExecuteIdle() {}
  void ExecuteTop() {}
  engine::Routine ExecuteSend() {
    engine::ServiceCall task = Request();
    co_yield this->WaitRequest(task);
    if (task.IsFailed()) co_return;
    this->GoNext(T::Done);
  }
  void ExecuteDone() {}

  // A copy made from a template drives its own controls.
  void OnCloned(const engine::CloneMap& map) override {
    CloudSyncDialogSequence<T>::OnCloned(map);
    engine::Retarget(ConfirmButton, map);
    engine::Retarget(BackButton, map);
  }

  // The page contract, the buttons and the state methods, for a page type's registration.
  template <class C>
  static void ReflectForm(engine::TypeBuilder<C>& t) {
    t.template Implements<ICloudSyncDialogLayer>();
    t.Field("ConfirmButton", &C::ConfirmButton);
    t.Field("BackButton", &C::BackButton);
    t.Method("ExecuteIdle", &C::ExecuteIdle);
    t.Method("EnterTop", &C::EnterTop);
    t.Method("ExecuteTop", &C::ExecuteTop);
    t.Method("ExecuteSend", &C::ExecuteSend);
    t.Method("ExecuteDone", &C::ExecuteDone);
  }

 protected:
  // The page's request, made from its field.
  virtual engine::ServiceCall Request() = 0;

  void Awake() override {
    CloudSyncDialogSequence<T>::Awake();
    this->BindGo(ConfirmButton, T::Send);
    this->BindGo(BackButton, T::Done);
  }
};

// A form page of the e-mail address, filled with the one last typed.
template <engine::NamedEnum T>
class CloudSyncEmailFormPage : public CloudSyncFormPage<T> {
 public:
  engine::Ptr<engine::InputField> EmailInputField;

  void EnterTop() { this->SetTextOf(EmailInputField, this->LastInputEmail()); }

  void OnCloned(const engine::CloneMap& map) override {
    CloudSyncFormPage<T>::OnCloned(map);
    engine::Retarget(EmailInputField, map);
  }

  template <class C>
  static void ReflectEmailForm(engine::TypeBuilder<C>& t) {
    t.Field("EmailInputField", &C::EmailInputField);
    CloudSyncFormPage<T>::ReflectForm(t);
  }
};

}  // namespace CloudSync
