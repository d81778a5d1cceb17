#pragma once
// The carousel of the character and song selects: a row or column of
// recycled item views over a list of items, dragged by the finger, snapping
// to whole items, optionally endless (looping), and able to glide to an
// index by itself.
//
// Only RequiredObjectCount views exist (the viewport's length in pitches
// plus three), however long Source is: moving re-binds views to items
// through LoopStartIndex and the layout group's padding instead of moving
// views one by one. Owners bind views with ForEach after onDisplayChanged.
//
// Moves: idle -> (finger begin or SetTargetIndex) -> moving (IsDragging) ->
// settle -> idle while the content eases to rest. Every settle raises
// onEndDrag.
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ptr.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Screen.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/TransformExtensions.h"
#include "framework/core/ValUtil.h"
#include "framework/ui/ScrollRectTest.h"

namespace ValsetEngine::UI {

template <class TObject, class TItem>
class TouchSliderBase : public ScrollRectTest {
  TW_TYPE_INLINE(TouchSliderBase, "ValsetEngine.UI.TouchSliderBase", ScrollRectTest)
 public:
  TouchSliderBase() = default;
  // A copy has the authored settings; views, items and events are its owner's.
  TouchSliderBase(const TouchSliderBase& other) : ScrollRectTest(other), MoveSpeed(other.MoveSpeed) {}

  int DragStartIndex = 0;
  int TotalDistance = 0;
  bool IsDragging = false;
  int Index = 0;
  int TargetIndex = 0;
  float TargetPosition = 0;
  float MoveSpeed = 0.1f;
  std::vector<engine::Ptr<TObject>> Objects;
  std::vector<TItem> Source;
  int LoopStartIndex = 0;
  engine::Action onBeginDrag;
  engine::Action onEndDrag;
  engine::Action onDisplayChanged;
  engine::Action onIndexChanged;

  // The pitch of the views.
  float axisSize() { return m_Size + Spacing(); }
  // The resting item's offset from the content's start.
  float axisDist() const { return vertical() ? m_Origin.y : m_Origin.x; }
  bool IsRelative() const { return axisDist() != 0; }
  float axisScale() const {
    engine::Vector3 s = engine::NotNull(m_Content)->LocalScale();
    return vertical() ? s.y : s.x;
  }
  int axisPadding() {
    engine::HorizontalOrVerticalLayoutGroup* g = NeedGroup();
    return vertical() ? g->padding.top : g->padding.left;
  }
  void SetAxisPadding(int value) {
    engine::HorizontalOrVerticalLayoutGroup* g = NeedGroup();
    (vertical() ? g->padding.top : g->padding.left) = value;
  }
  float axisContentPosition() const {
    engine::Vector2 p = engine::NotNull(m_Content)->AnchoredPosition();
    return vertical() ? p.y : p.x;
  }
  void SetAxisContentPosition(float value) {
    if (vertical())
      TransformExtensions::SetAPositionY(m_Content.Get(), value);
    else
      TransformExtensions::SetAPositionX(m_Content.Get(), value);
  }
  float axisContentSize() const {
    engine::Rect r = engine::NotNull(m_Content)->GetRect();
    return vertical() ? r.height : r.width;
  }
  int DispObjectCount() const {
    int objects = static_cast<int>(Objects.size());
    return m_IsLoop ? objects : std::min(static_cast<int>(Source.size()), objects);
  }
  int RequiredObjectCount() {
    engine::RectTransform* viewRect = ViewRect();
    engine::Rect view = engine::NotNull(viewRect)->GetRect();
    float length = vertical() ? view.height : view.width;
    return static_cast<int>(std::floor(length / (axisSize() * axisScale()))) + 3;
  }
  bool IsAutoScrolling() const { return IsDragging && Index != TargetIndex; }

  // Looping: wrapped into the items; otherwise clamped to them.
  int Clamp(int index) const {
    int n = static_cast<int>(Source.size());
    return m_IsLoop ? ValUtil::Repeat(index, n) : ValUtil::Round(index, 0, n - 1);
  }

  // Makes views from orig under the content until there are enough.
  void Create(engine::Component* orig, std::function<void(TObject*)> act, bool fromOrigSize,
              bool origObjectInactivate) {
    engine::NotNull(orig);
    auto* origRect = dynamic_cast<engine::RectTransform*>(orig->transform());
    if (fromOrigSize && origRect) m_Size = vertical() ? origRect->GetRect().height : origRect->GetRect().width;
    int required = RequiredObjectCount();
    while (static_cast<int>(Objects.size()) < required) {
      engine::GameObject* copy = engine::Instantiate(*orig->gameObject(), m_Content.Get());
      TObject* view = copy ? copy->GetComponent<TObject>() : nullptr;
      if (!view) throw std::bad_cast();
      TransformExtensions::SetActiveSelf(copy, true);
      if (!fromOrigSize)
        if (auto* r = dynamic_cast<engine::RectTransform*>(copy->transform()))
          r->SetSizeWithCurrentAnchors(
              vertical() ? engine::RectTransform::Axis::Vertical : engine::RectTransform::Axis::Horizontal, m_Size);
      if (act) act(view);
      Objects.emplace_back(view);
    }
    for (int i = 0; i < required && i < static_cast<int>(Objects.size()); ++i)
      TransformExtensions::SetActiveSelf(engine::NotNull(Objects[static_cast<size_t>(i)])->gameObject(), true);
    if (origObjectInactivate) TransformExtensions::SetActiveSelf(orig->gameObject(), false);
  }

  // Each view in use with the item it shows.
  void ForEach(const std::function<void(TObject*, const TItem&)>& act) {
    if (!act) return;
    for (int i = 0; i < DispObjectCount(); ++i)
      act(Objects[static_cast<size_t>(i)].Get(), Source[static_cast<size_t>(Clamp(LoopStartIndex + i))]);
  }

  // Shows index, settling at once (isSkipAnimation: at rest at once).
  void SetIndex(int index, bool callback, bool isSkipAnimation) {
    SetIndexImpl(index);
    if (callback) {
      Raise(onDisplayChanged);
      Raise(onIndexChanged);
    }
    if (isSkipAnimation) {
      ResetPosition();
    } else {
      TotalDistance = 0;
      OnEndDrag();
    }
  }

  // Glides to index by itself. A move to the index already shown settles at
  // once, so the carousel never stays dragging without a drag.
  void SetTargetIndex(int index) {
    TargetIndex = Clamp(index);
    TargetPosition = static_cast<float>(Index - index) * axisSize();
    if (vertical()) TargetPosition = -TargetPosition;
    OnBeginDrag();
    Raise(onIndexChanged);
    if (TargetIndex == Index) {
      TargetPosition = 0;
      OnEndDrag();
    }
  }

  void ResetPosition() {
    TotalDistance = 0;
    OnEndDrag();
    engine::NotNull(m_Content)->SetAnchoredPosition({0, 0});
  }

  // Puts the resting item in the middle of the screen.
  void SetOriginAtCenter() {
    float scale = transform()->LossyScale().x;
    float v = (static_cast<float>(engine::Screen::Width()) / scale) / 2 - axisSize() / 2;
    (vertical() ? m_Origin.y : m_Origin.x) = v;
  }

  // The layout group places the views again at once.
  void UpdateLayout() { engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_Content.Get()); }

  void SetIndexImpl(int index) {
    int n = static_cast<int>(Source.size());
    if (n == 0) {
      engine::Log::Error("Slider source is empty.");
      return;
    }
    float s = axisSize(), d = axisDist();
    int old = Index;
    Index = Clamp(index);
    int off = static_cast<int>(d / s);
    int start, e;
    if (m_IsLoop) {
      start = IsRelative() ? Index - off - 1 : Index - 1;
      e = -1;
    } else {
      start = ValUtil::Round(Index - off - 1, 0, std::max(n, RequiredObjectCount()));
      e = Index != 0 ? -1 : 0;
      if (IsRelative()) e = ValUtil::Round(-Index, -off - 1, 0);
    }
    int delta = Index - old;
    int h = n / 2 - ((n % 2 == 0 && horizontal()) ? 1 : 0);
    int step = delta;
    if (delta < -h) step = n + delta;
    if (delta > h) step = step - n;
    TotalDistance += step;
    int pad = static_cast<int>(s * static_cast<float>(TotalDistance + e));
    if (!m_IsLoop) {
      pad += static_cast<int>(d);
      if (vertical()) pad -= static_cast<int>(s);
      if (DispObjectCount() == 2) pad -= 2 * static_cast<int>(s) * TotalDistance;
    }
    SetAxisPadding(pad);
    if (!m_IsLoop)
      for (size_t i = 0; i < Objects.size(); ++i)
        TransformExtensions::SetActiveSelf(engine::NotNull(Objects[i])->gameObject(),
                                           start + static_cast<int>(i) < n);
    LoopStartIndex = start;
    UpdateLayout();
  }

  // The finger's events (left button only).
  void OnBeginDrag(engine::PointerEventData& e) override {
    if (e.button != engine::PointerButton::Left) return;
    ScrollRectTest::OnBeginDrag(e);
    TargetIndex = Index;
    OnBeginDrag();
  }
  void OnDrag(engine::PointerEventData& e) override {
    if (e.button != engine::PointerButton::Left) return;
    ScrollRectTest::OnDrag(e);
    bool changed = OnDrag();
    TargetIndex = Index;
    if (changed) Raise(onIndexChanged);
  }
  void OnEndDrag(engine::PointerEventData& e) override {
    if (e.button != engine::PointerButton::Left) return;
    ScrollRectTest::OnEndDrag(e);
    OnEndDrag();
  }

  // Begin of a move.
  void OnBeginDrag() {
    IsDragging = true;
    DragStartIndex = Index;
    TotalDistance = 0;
    Raise(onBeginDrag);
  }

  // The index under the content's position: half a pitch or more moves one
  // item further. True when the index changed.
  bool OnDrag() {
    float s = axisSize();
    float x = axisContentPosition();
    if (horizontal()) x = -x;
    float sign = x >= 0 ? 1.0f : -1.0f;
    int n = static_cast<int>((x + sign * s / 2) / s);
    int i = Clamp(DragStartIndex + n);
    if (i == Index) return false;
    SetIndexImpl(i);
    Raise(onDisplayChanged);
    return true;
  }

  // Settles a move: the content takes over what the padding held, so
  // nothing jumps, and then eases to rest.
  void OnEndDrag() {
    float s = axisSize(), k = axisScale(), d = axisDist();
    int ts = static_cast<int>(s);
    int c = m_IsLoop ? 1 : ValUtil::Round(Index, 0, IsRelative() ? static_cast<int>(d / s) + 1 : 1);
    SetAxisContentPosition(axisContentPosition() + s * k * static_cast<float>(c) + k * static_cast<float>(axisPadding()));
    SetAxisPadding(static_cast<int>(static_cast<float>(-c) * s));
    if (!m_IsLoop) {
      SetAxisContentPosition(axisContentPosition() - d);
      SetAxisPadding(axisPadding() + static_cast<int>(d));
    }
    if (vertical()) {
      if (m_IsLoop)
        SetAxisContentPosition(axisContentPosition() - 2 * s * k * static_cast<float>(TotalDistance));
      else
        SetAxisPadding(axisPadding() - ts);
    } else {
      if (m_IsLoop && LoopStartIndex >= 1) {
        SetAxisContentPosition(axisContentPosition() - static_cast<float>(ts * LoopStartIndex));
        SetAxisPadding(axisPadding() + ts * LoopStartIndex);
      }
      if (Source.size() == 2) SetAxisContentPosition(axisContentPosition() + static_cast<float>(Index == 1 ? 2 * ts : -2 * ts));
      if (DispObjectCount() == 2) SetAxisContentPosition(axisContentPosition() + static_cast<float>(2 * ts * TotalDistance));
    }
    UpdateLayout();
    IsDragging = false;
    TargetIndex = Index;
    Raise(onEndDrag);
  }

 protected:
  void Awake() override {
    ScrollRectTest::Awake();
    Objects.clear();
    if (engine::HorizontalOrVerticalLayoutGroup* g = LayoutGroup()) g->spacing = m_Spacing;
  }

  // Automatic moves glide towards their target; at rest the content eases
  // back to its origin.
  void Update() override {
    ScrollRectTest::Update();
    if (!m_Content) return;
    if (IsDragging && Index != TargetIndex) {
      float p = axisContentPosition();
      SetAxisContentPosition(p + (TargetPosition - p) * MoveSpeed);
      OnDrag();
      if (Index == TargetIndex) {
        TargetPosition = 0;
        OnEndDrag();
      }
    } else if (!IsDragging) {
      engine::Vector2 p = m_Content->AnchoredPosition();
      p -= p * MoveSpeed;
      if (std::abs(vertical() ? p.y : p.x) < 0.1f) p = {0, 0};
      TransformExtensions::SetAPositionX(m_Content.Get(), p.x);
      TransformExtensions::SetAPositionY(m_Content.Get(), p.y);
    }
  }

 private:
  static void Raise(const engine::Action& a) {
    if (a) a();
  }
  float Spacing() {
    engine::HorizontalOrVerticalLayoutGroup* g = LayoutGroup();
    return g ? g->spacing : 0.0f;
  }
  engine::HorizontalOrVerticalLayoutGroup* NeedGroup() {
    engine::HorizontalOrVerticalLayoutGroup* g = LayoutGroup();
    if (!g) throw engine::NullReferenceException();
    return g;
  }
};

}  // namespace ValsetEngine::UI
