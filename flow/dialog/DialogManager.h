#pragma once
// The persistent owner of every pop-up: the templates by common dialog ID,
// the three layers dialogs are placed under, the shown and the waiting
// dialogs, and the one-call OK and Yes-No messages.
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/Layout.h"
#include "engine/core/Ptr.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "flow/core/InterfacePtr.h"
#include "flow/dialog/IDialog.h"
#include "framework/statemachine/SingletonDontDestroy.h"

class OkDialog;
class YesNoDialog;

class DialogManager : public SingletonDontDestroy<DialogManager> {
  TW_TYPE(DialogManager, SingletonDontDestroy<DialogManager>)
 public:
  DialogManager() = default;
  // A copy starts with no dialogs listed or shared.
  DialogManager(const DialogManager& other);
  ~DialogManager() override;

  std::vector<InterfacePtr<IDialog>> DialogStack;
  std::vector<InterfacePtr<IDialog>> DialogPopup;
  engine::Ptr<engine::RectTransform> FullScreenLayer;
  engine::Ptr<engine::RectTransform> HeaderLayer;
  engine::Ptr<engine::RectTransform> ContaintsLayer;
  engine::Ptr<engine::CanvasScaler> Scaler;
  engine::Ptr<engine::Graphic> SequenceFilter;
  // One template per common dialog ID (Config 0 ... UseExpItem 8).
  std::vector<std::shared_ptr<engine::Layout>> DialogOriginals;
  engine::Ptr<::OkDialog> OkDialog;
  engine::Ptr<::YesNoDialog> YesNoDialog;

  // A shown copy of the template; layerID -1 takes the dialog's own layer.
  // None when the ID has no template.
  IDialog* CreateDialog(int dialogID, int layerID = -1);
  engine::RectTransform* GetLayer(int layer) const;
  // Shows at once when nothing is shown or isOverlap; else parks it until
  // the shown ones have closed.
  void PushDialog(IDialog* dialog, bool isOverlap);
  void ChangeDialog(IDialog* dialog);
  // Takes a dialog that will not close normally (it is being destroyed) out
  // of both lists, and shows the next waiting one.
  void RemoveDialog(IDialog* dialog);
  // On top (or nothing is shown and it is not listed).
  bool IsCurrent(const IDialog* dialog) const;
  bool ExistDialog(const std::type_info& type) const;
  IDialog* GetDialog(const std::type_info& type) const;

  static ::OkDialog* Add_Ok(const std::string& text, std::shared_ptr<engine::Sprite> image = nullptr,
                            bool isUseImageOutline = false, std::function<void(::OkDialog*)> enter = {},
                            std::function<void(::OkDialog*)> exit = {});
  static ::YesNoDialog* Add_YesNo(const std::string& text, std::shared_ptr<engine::Sprite> image = nullptr,
                                  std::function<void(::YesNoDialog*)> enter = {},
                                  std::function<void(::YesNoDialog*)> exit = {});
  // Shows the OK message and waits until it is done and 0.3 s more; update
  // gets the dialog every frame until then.
  static engine::Routine Wait_Ok(std::string text, std::shared_ptr<engine::Sprite> image = nullptr,
                                 bool isUseImageOutline = false, std::function<void(::OkDialog*)> enter = {},
                                 std::function<void(::OkDialog*)> update = {},
                                 std::function<void(::OkDialog*)> exit = {});
  static engine::Routine Wait_Error(std::string text, std::shared_ptr<engine::Sprite> image = nullptr,
                                    bool isUseImageOutline = false, std::function<void(::OkDialog*)> enter = {},
                                    std::function<void(::OkDialog*)> update = {},
                                    std::function<void(::OkDialog*)> exit = {});

 private:
  // The one close callback a dialog carries for the manager.
  struct CloseHook {
    DialogManager* manager;
    InterfacePtr<IDialog> dialog;
    void Run();
  };
  void OnDialogClosed(IDialog* dialog);
  void Prune();
  std::map<const IDialog*, std::unique_ptr<CloseHook>> closeHooks_;
};
