/*
 * Creates dialogs from layouts, shows them on layers and brings up waiting ones as others close.
 * DialogStack holds dialogs waiting to be shown and DialogPopup those on show, in opening order;
 * ChangeDialog moves a dialog from the first to the second and hooks its close event. That event
 * leads to OnDialogClosed, which drops the dialog and shows the next in line. Add_Ok and Add_YesNo
 * each reuse one shared dialog and fall back to a temporary copy while it is busy.
 */
#include "flow/dialog/DialogManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "flow/dialog/OkDialog.h"
#include "flow/dialog/YesNoDialog.h"
#include "framework/statemachine/Yield.h"
#include "masterdata/ids/CommonDialogID.h"
#include "masterdata/ids/CommonLayerID.h"

TW_DEFINE_TYPE(DialogManager, "DialogManager") {
  TW_FIELD(FullScreenLayer);
  TW_FIELD(HeaderLayer);
  TW_FIELD(ContaintsLayer);
  TW_FIELD(Scaler);
  TW_FIELD(SequenceFilter);
  TW_FIELD(DialogOriginals);
}

namespace {

using Handler = engine::Event<>::Handler;

engine::Component* ComponentOf(const IDialog* dialog) {
  return dynamic_cast<engine::Component*>(const_cast<IDialog*>(dialog));
}

// The template's copy: a fresh one, or a throw-away second one when the
// shared one is showing or still closing.
template <class TDialog>
TDialog* SharedOrCopy(DialogManager& manager, engine::Ptr<TDialog>& shared, int dialogID, const char* duplicateLog,
                      bool& fresh) {
  // Tells the caller whether CreateDialog has just pushed the dialog, in which case it must not be
  // pushed again. A shared dialog that was destroyed reads as none and is created anew.
  fresh = false;
  if (!shared) {
    shared = dynamic_cast<TDialog*>(manager.CreateDialog(dialogID, -1));
    fresh = static_cast<bool>(shared);
    return shared.Get();
  }
  // Done begins before the closing effect ends, so an object still active in that state is not
  // free for reuse yet.
  const bool closing = shared->IsDone() && shared->gameObject()->ActiveSelf();
  if (shared->IsDisplay() || closing) {
    engine::Log::Error(duplicateLog);
    auto* copy = dynamic_cast<TDialog*>(manager.CreateDialog(dialogID, -1));
    if (!copy) return nullptr;
    fresh = true;
    engine::Ptr<TDialog> held(copy);
    copy->OnExit() += Handler([held] {
      if (!held) return;
      // It never reaches its close callback: take it out of the lists now.
      if (DialogManager::IsExist()) DialogManager::Ins()->RemoveDialog(held.Get());
      engine::Object::Destroy(held->gameObject());
    });
    return copy;
  }
  // Drops the exit callbacks of the previous showing; otherwise each reuse would also call the
  // earlier callers.
  shared->OnExit().Clear();
  return shared.Get();
}

}  // namespace

// Copies the configured fields alone: the lists, close hooks and shared dialogs belong to the
// original's running state, and a hook points at its own manager.
DialogManager::DialogManager(const DialogManager& other)
    : SingletonDontDestroy<DialogManager>(other),
      FullScreenLayer(other.FullScreenLayer),
      HeaderLayer(other.HeaderLayer),
      ContaintsLayer(other.ContaintsLayer),
      Scaler(other.Scaler),
      SequenceFilter(other.SequenceFilter),
      DialogOriginals(other.DialogOriginals) {}

// Dialogs can outlive the manager, and their close events hold raw pointers to these hooks, so the
// handlers are taken off first.
DialogManager::~DialogManager() {
  for (auto& [key, hook] : closeHooks_)
    if (hook->dialog) hook->dialog->OnCloseed() -= Handler(hook.get(), &CloseHook::Run);
}

void DialogManager::CloseHook::Run() {
  if (dialog) manager->OnDialogClosed(dialog.Get());
}

// Destroyed dialogs read as none but keep their slots; clearing them first lets the callers treat
// an empty DialogPopup as nothing on show and use the front of DialogStack directly.
void DialogManager::Prune() {
  auto dead = [](const InterfacePtr<IDialog>& d) { return !d; };
  DialogStack.erase(std::remove_if(DialogStack.begin(), DialogStack.end(), dead), DialogStack.end());
  DialogPopup.erase(std::remove_if(DialogPopup.begin(), DialogPopup.end(), dead), DialogPopup.end());
}

// Returns nullptr for an id outside the list, an empty slot or a layout without an IDialog; in the
// last case the useless copy is destroyed. A successful dialog comes back already on show, because
// it is pushed as an overlap.
IDialog* DialogManager::CreateDialog(int dialogID, int layerID) {
  if (dialogID < 0 || dialogID >= static_cast<int>(DialogOriginals.size())) return nullptr;
  const std::shared_ptr<engine::Layout>& original = DialogOriginals[static_cast<std::size_t>(dialogID)];
  if (!original) return nullptr;
  engine::GameObject* copy = original->Instantiate(transform());
  IDialog* dialog = FindInterface<IDialog>(copy);
  if (!dialog) {
    engine::Log::Error(original->RootName() + " is no dialog.");
    if (copy) engine::Object::Destroy(copy);
    return nullptr;
  }
  // -1 asks for the layer that the master data assigns to this dialog id.
  const int layer = layerID == -1 ? static_cast<int>(ID::CommonDialogID(dialogID).LayerID()) : layerID;
  dialog->Parent(GetLayer(layer));
  PushDialog(dialog, true);
  return dialog;
}

// Every number other than 0 and 1 falls to the contents layer, so 2 and 7 give the same result.
engine::RectTransform* DialogManager::GetLayer(int layer) const {
  switch (layer) {
    case 0: return FullScreenLayer.Get();
    case 1: return HeaderLayer.Get();
    default: return ContaintsLayer.Get();
  }
}

// Shows the dialog at once when nothing else is on show or overlap is allowed; otherwise it stays
// inactive in DialogStack until OnDialogClosed reaches it. Pushing a dialog that is already
// waiting does not queue it twice.
void DialogManager::PushDialog(IDialog* dialog, bool isOverlap) {
  Prune();
  if (!dialog) {
    engine::Log::Info("dialog is null");
    return;
  }
  dialog->gameObject()->SetActive(true);
  InterfacePtr<IDialog> held(dialog);
  if (std::find(DialogStack.begin(), DialogStack.end(), held) == DialogStack.end()) DialogStack.push_back(held);
  if (DialogPopup.empty() || isOverlap) {
    ChangeDialog(dialog);
  } else {
    dialog->gameObject()->SetActive(false);
    dialog->transform()->SetParent(transform(), false);
  }
}

void DialogManager::ChangeDialog(IDialog* dialog) {
  if (!dialog) {
    engine::Log::Info("dialog is null");
    return;
  }
  Prune();
  InterfacePtr<IDialog> held(dialog);
  if (auto it = std::find(DialogStack.begin(), DialogStack.end(), held); it != DialogStack.end())
    DialogStack.erase(it);
  // One close callback per dialog, however often it is shown.
  std::unique_ptr<CloseHook>& hook = closeHooks_[dialog];
  // The map is keyed by address, which a new dialog may inherit from a destroyed one; a hook whose
  // weak pointer no longer matches is therefore replaced.
  if (!hook || hook->dialog.Get() != dialog) hook = std::make_unique<CloseHook>(CloseHook{this, held});
  // Removing before adding keeps a single registration when the same dialog is shown again.
  dialog->OnCloseed() -= Handler(hook.get(), &CloseHook::Run);
  dialog->OnCloseed() += Handler(hook.get(), &CloseHook::Run);
  if (std::find(DialogPopup.begin(), DialogPopup.end(), held) == DialogPopup.end()) DialogPopup.push_back(held);
  // A dialog without a layer goes under the manager; if the manager's transform is not a
  // RectTransform, the parent stays null and the next line falls back to the plain transform.
  if (!dialog->Parent()) dialog->Parent(dynamic_cast<engine::RectTransform*>(transform()));
  engine::Transform* parent = dialog->Parent() ? dialog->Parent() : transform();
  dialog->transform()->SetParent(parent, false);
  dialog->gameObject()->SetActive(true);
}

// Each close brings up one waiting dialog, oldest first, even if others remain on show. With A and
// B on show and C waiting, closing B leaves A and C, with C last.
void DialogManager::OnDialogClosed(IDialog* dialog) {
  Prune();
  InterfacePtr<IDialog> held(dialog);
  if (auto it = std::find(DialogPopup.begin(), DialogPopup.end(), held); it != DialogPopup.end()) DialogPopup.erase(it);
  if (!DialogStack.empty()) ChangeDialog(DialogStack.front().Get());
}

// For a dialog that goes away without firing its close event. The hook is detached before it is
// erased, since the event refers to it by raw pointer; OnDialogClosed then does the rest,
// including showing the next in line.
void DialogManager::RemoveDialog(IDialog* dialog) {
  if (!dialog) return;
  InterfacePtr<IDialog> held(dialog);
  if (auto it = std::find(DialogStack.begin(), DialogStack.end(), held); it != DialogStack.end())
    DialogStack.erase(it);
  if (auto hook = closeHooks_.find(dialog); hook != closeHooks_.end()) {
    dialog->OnCloseed() -= Handler(hook->second.get(), &CloseHook::Run);
    closeHooks_.erase(hook);
  }
  OnDialogClosed(dialog);
}

// True for the dialog opened last. With A then B on show, B gives 1 + 1 == 2 and is current, while
// A gives 0 + 1 and is not. A dialog not on show counts as current only when nothing is.
bool DialogManager::IsCurrent(const IDialog* dialog) const {
  std::vector<const IDialog*> shown;
  for (const auto& d : DialogPopup)
    if (d) shown.push_back(d.Get());
  auto it = std::find(shown.begin(), shown.end(), dialog);
  if (it == shown.end()) return shown.empty();
  return static_cast<std::size_t>(it - shown.begin()) + 1 == shown.size();
}

// Matches the exact runtime type, so asking for YesNoDialog does not find an OrdealDialog. Waiting
// dialogs are not searched, and the earliest opened match wins.
IDialog* DialogManager::GetDialog(const std::type_info& type) const {
  for (const auto& d : DialogPopup) {
    engine::Component* c = ComponentOf(d.Get());
    if (c && typeid(*c) == type) return d.Get();
  }
  return nullptr;
}

bool DialogManager::ExistDialog(const std::type_info& type) const { return GetDialog(type) != nullptr; }

::OkDialog* DialogManager::Add_Ok(const std::string& text, std::shared_ptr<engine::Sprite> image,
                                  bool isUseImageOutline, std::function<void(::OkDialog*)> enter,
                                  std::function<void(::OkDialog*)> exit) {
  DialogManager* manager = Ins();
  if (!manager) return nullptr;
  bool fresh = false;
  ::OkDialog* dialog = SharedOrCopy(*manager, manager->OkDialog, ID::CommonDialogID::OK,
                                    "OKダイアログが重複しました。", fresh);
  if (!dialog) return nullptr;
  if (dialog->Text) dialog->Text->SetText(text);
  dialog->SetImage(std::move(image), isUseImageOutline);
  // On a reused dialog this runs before activation, so enter can adjust it while it is still
  // hidden.
  if (enter) enter(dialog);
  // A copy just made is shown already.
  if (!fresh) manager->PushDialog(dialog, true);
  dialog->transform()->SetAsLastSibling();
  if (exit) {
    engine::Ptr<::OkDialog> held(dialog);
    dialog->OnExit() += Handler([held, exit] {
      if (held) exit(held.Get());
    });
  }
  return dialog;
}

::YesNoDialog* DialogManager::Add_YesNo(const std::string& text, std::shared_ptr<engine::Sprite> image,
                                        std::function<void(::YesNoDialog*)> enter,
                                        std::function<void(::YesNoDialog*)> exit) {
  DialogManager* manager = Ins();
  if (!manager) return nullptr;
  bool fresh = false;
  ::YesNoDialog* dialog = SharedOrCopy(*manager, manager->YesNoDialog, ID::CommonDialogID::YesNo,
                                       "YesNoダイアログが重複しました。", fresh);
  if (!dialog) return nullptr;
  if (dialog->Text) dialog->Text->SetText(text);
  // The dialog is shared, so sounds and button states left by an earlier caller are reset here,
  // before enter may set its own.
  dialog->OnPushOkSoundAction = nullptr;
  dialog->OnPushNoSoundAction = nullptr;
  dialog->SetImage(std::move(image));
  if (dialog->OkButton) dialog->OkButton->SetInteractable(true);
  if (dialog->NoButton) dialog->NoButton->SetInteractable(true);
  if (enter) enter(dialog);
  if (!fresh) manager->PushDialog(dialog, true);
  dialog->transform()->SetAsLastSibling();
  if (exit) {
    engine::Ptr<::YesNoDialog> held(dialog);
    dialog->OnExit() += Handler([held, exit] {
      if (held) exit(held.Get());
    });
  }
  return dialog;
}

// Calls update once per frame until the dialog is done. If Add_Ok returned nullptr, the first pass
// already takes the finished branch.
engine::Routine DialogManager::Wait_Ok(std::string text, std::shared_ptr<engine::Sprite> image,
                                       bool isUseImageOutline, std::function<void(::OkDialog*)> enter,
                                       std::function<void(::OkDialog*)> update,
                                       std::function<void(::OkDialog*)> exit) {
  engine::Ptr<::OkDialog> dialog(Add_Ok(text, std::move(image), isUseImageOutline, std::move(enter), std::move(exit)));
  while (true) {
    // A dialog that is gone (a throw-away copy, destroyed as it exits) counts as done.
    if (!dialog || dialog->IsDone()) {
      // Done is entered when the closing effect starts, so this pause leaves time for it before
      // the caller goes on.
      co_yield Yield::Wait(0.3f);
      co_return;
    }
    if (update) update(dialog.Get());
    co_yield nullptr;
  }
}

engine::Routine DialogManager::Wait_Error(std::string text, std::shared_ptr<engine::Sprite> image,
                                          bool isUseImageOutline, std::function<void(::OkDialog*)> enter,
                                          std::function<void(::OkDialog*)> update,
                                          std::function<void(::OkDialog*)> exit) {
  return Wait_Ok(std::move(text), std::move(image), isUseImageOutline, std::move(enter), std::move(update),
                 std::move(exit));
}
