#pragma once
// A floating debug window on the engine's debug GUI: a header bar with its
// label and the minimise, background-mode and close buttons, a background
// framed by four bound and four corner handles, and a vertical stack of child
// elements. Dragged by its body or a bound handle, scaled by a corner, minimised to its header,
// brought to the front by a click, closed by its button or a middle click.
//
// Positions are screen pixels (origin bottom-left, y up) of the window's
// top-left corner; the window is drawn in LateUpdate while a GUI frame is open.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "debug/window/AutoRestoration.h"
#include "debug/window/WindowEdge.h"
#include "debug/window/WindowElementBase.h"
#include "debug/window/WindowParam.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"

namespace Window {

class WindowBase : public engine::Behaviour, public IWindowElement {
  TW_TYPE_INLINE(WindowBase, "Window.WindowBase", engine::Behaviour)
 public:
  static constexpr float kHeaderHeight = 32;

  // The window's own controls, for placing scripted touches on them.
  enum class Control { Header, WindowMode, Close, Corner, Body };

  float Width() const override { return 320; }
  float Height() const override { return kHeaderHeight + ChildHeightMargin() + ChildHeight(); }
  virtual float ChildHeight() const;
  virtual float ChildHeightMargin() const { return 0; }
  virtual std::string RestoreName() const;

  WindowModeID WindowMode() const { return param_.WindowMode; }
  DrugModeID DrugMode() const { return param_.DrugMode; }
  bool IsMinimaize() const { return param_.IsMinimaize; }
  const WindowParam::ColorSet& Colors() const { return param_.Colors; }
  // The size at scale 1 (the background's).
  engine::Vector2 Size() const { return {Width(), Height()}; }

  virtual void SetWindowMode(WindowModeID mode);
  virtual void SetMinimaize(bool isMinimaize);
  virtual void Move(engine::Vector2 delta);
  virtual void Scaling(engine::Vector2 delta);
  virtual void SetColorPreset(const WindowParam::ColorSet& colors);
  // The pointer is over the window's background (false before it is first drawn).
  bool IsMouseOverlap() const;
  const WindowEdge& Edge() const { return edge_; }

  // The header text.
  std::string label = "Window";
  engine::Vector2 position{16, 704};
  engine::Vector2 scale{1, 1};

  // Adds a child element below the others; the window owns it.
  template <class T, class... Args>
  T* AddChild(Args&&... args) {
    auto child = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = child.get();
    param_.ChildList.push_back(raw);
    owned_.push_back(std::move(child));
    return raw;
  }
  const std::vector<WindowElementBase*>& ChildList() const { return param_.ChildList; }

  // Where a control was drawn last frame (screen pixels, y up); (0, 0) before.
  // Corner is the bottom-right corner handle.
  engine::Vector2 ControlCentre(Control control) const;
  engine::Vector2 HandleCentre(WindowEdge::BoundEdgeID id) const;
  engine::Vector2 HandleCentre(WindowEdge::CornerEdgeID id) const;

  std::function<void()> OnEnableCallback, OnDestroyCallback, OnDisableCallback;
  // What the close button and a middle click do in place of destroying the
  // window; the debug menu hides the windows it shows and turns their item off.
  std::function<void()> CloseAction;

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  virtual void OnRestore();
  // The close button: runs CloseAction when set, else destroys the window.
  virtual void OnClose();
  // Whether the window is drawn this frame (it still steps when not).
  virtual bool IsDrawn() const { return true; }
  // Content drawn below the children (for windows that draw their own).
  virtual void DrawContent(float /*scale*/) {}

  AutoRestoration restore_;

 private:
  void Layout();
  void Draw();
  void HandlePointer(bool cornerHovered, bool headerHovered, bool itemHovered);

  WindowParam param_;
  WindowEdge edge_;
  // The background as last drawn (GUI pixels, y down).
  engine::Vector2 backgroundMin_{0, 0}, backgroundMax_{0, 0};
  bool backgroundDrawn_ = false;
  std::vector<std::shared_ptr<WindowElementBase>> owned_;
  DrugModeID pending_ = DrugModeID::None;
  bool pressed_ = false;
  bool dragged_ = false;
  engine::Vector2 controls_[5] = {};
};

}  // namespace Window
