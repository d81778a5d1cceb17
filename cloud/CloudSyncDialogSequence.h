#pragma once
// The base of every cloud-sync page: a state machine over the page's own
// states, of which Top waits for the player and Done ends the page. The
// owning dialog is set once when it wakes.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Retarget.h"
#include "flow/dialog/DialogSounds.h"
#include "framework/statemachine/StateMonoBehavior.h"
#include "framework/ui/TWButton.h"
#include "cloud/ErrorHandler.h"
#include "cloud/ICloudSyncDialogLayer.h"

namespace CloudSync {

// The address the player typed last in the dialog; empty without a dialog.
std::string LastInputEmailOf(const CloudSyncDialog* dialog);

template <engine::NamedEnum T>
class CloudSyncDialogSequence : public StateMonoBehavior<T>, public ICloudSyncDialogLayer {
  TW_TYPE_INLINE(CloudSyncDialogSequence, "CloudSync.CloudSyncDialogSequence", StateMonoBehavior<T>)
 public:
  CloudSyncDialogSequence() = default;
  CloudSyncDialogSequence(const CloudSyncDialogSequence& other) : StateMonoBehavior<T>(other) {}

  // The dialog outlives its pages: they are objects under it.
  CloudSyncDialog* Dialog() const { return dialog_; }
  engine::CanvasGroup* Group() const { return group_.Get(); }
  std::string LastInputEmail() const { return LastInputEmailOf(dialog_); }

  void Initialize(CloudSyncDialog* dialog) override {
    dialog_ = dialog;
    group_ = this->gameObject()->template GetComponent<engine::CanvasGroup>();
  }
  bool IsDone() const override { return this->State() == T::Done; }
  bool IsProcessing() const override { return this->State() != T::Top && this->State() != T::Done; }

 protected:
  // A button's action runs only while the page waits for the player.
  void Bind(const engine::Ptr<ValsetEngine::UI::TWButton>& button, std::function<void()> action) {
    if (!button) return;
    button->SetCallback([this, action = std::move(action)] {
      if (this->State() != T::Top) return;
      action();
    });
  }
  // A button that moves the page to state, with the positive sound.
  void BindGo(const engine::Ptr<ValsetEngine::UI::TWButton>& button, T state) {
    Bind(button, [this, state] {
      DialogSounds::Positive();
      this->GoNext(state);
    });
  }
  // A button that ends the page with an exit code.
  template <class E>
  void BindExit(const engine::Ptr<ValsetEngine::UI::TWButton>& button, E& exitCode, E value,
                void (*sound)() = DialogSounds::Positive) {
    Bind(button, [this, &exitCode, value, sound] {
      sound();
      exitCode = value;
      this->GoNext(T::Done);
    });
  }
  // Waits for an account request. A failed one is shown to the player and
  // sends the page back to Top; the caller goes on only when it succeeded.
  // The task is the caller's local: a copy made in the co_yield operand
  // would be destroyed twice by GCC 12.
  template <class R>
  engine::Routine WaitRequest(const engine::ServiceTask<R>& task) {
    co_yield task.Wait();
    if (!task.IsFailed()) co_return;
    co_yield ErrorHandler::WaitError(task);
    this->GoNext(T::Top);
  }
  static std::string TextOf(const engine::Ptr<engine::InputField>& field) {
    return field ? field->GetText() : std::string();
  }
  static void SetTextOf(const engine::Ptr<engine::InputField>& field, const std::string& text) {
    if (field) field->SetTextWithoutNotify(text);
  }
  // A password leaves its field for the one request that needs it.
  static std::string TakePassword(const engine::Ptr<engine::InputField>& field) {
    std::string text = TextOf(field);
    SetTextOf(field, "");
    return text;
  }
  static void MaskPassword(const engine::Ptr<engine::InputField>& field) {
    if (field) field->contentType = engine::InputContentType::Password;
  }

 private:
  CloudSyncDialog* dialog_ = nullptr;
  engine::Ptr<engine::CanvasGroup> group_;
};

// Overwrites a secret before its memory is given back.
inline void Wipe(std::string& secret) {
  for (char& c : secret) static_cast<volatile char&>(c) = 0;
  secret.clear();
}

}  // namespace CloudSync
