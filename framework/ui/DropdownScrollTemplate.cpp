/*
 * Prepares an opened drop-down list in two steps: Awake fixes the list's height from the screen,
 * then Start measures the children and scrolls. PointIndex can be asked afterwards and works from
 * the current mouse raycast, keeping no state of its own.
 */
#include "framework/ui/DropdownScrollTemplate.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/TransformExtensions.h"
#include "framework/ui/UguiUtil.h"

TW_DEFINE_TYPE(DropdownScrollTemplate, "DropdownScrollTemplate") {}

namespace {
// The child must exist at the path and have a RectTransform; otherwise this throws with the path
// in the message.
float HeightOf(engine::Transform* root, const char* path) {
  auto* rt = dynamic_cast<engine::RectTransform*>(root->Find(path));
  if (!rt) throw engine::NullReferenceException(std::string("DropdownScrollTemplate: no child ") + path);
  return rt->GetRect().height;
}
}  // namespace

void DropdownScrollTemplate::Awake() {
  engine::Behaviour::Awake();
  _scrollRect = GetComponent<engine::ScrollRect>();
  auto* rt = engine::NotNull(_scrollRect)->rectTransform();
  rt->SetSizeDelta({rt->SizeDelta().x, static_cast<float>(engine::Screen::Height()) / 2});
  _scrollRect->scrollSensitivity = 20;
}

void DropdownScrollTemplate::Start() {
  engine::Behaviour::Start();
  engine::GameObject* parent = gameObject()->ParentObject();
  engine::Dropdown* dropdown = parent ? parent->GetComponentInParent<engine::Dropdown>() : nullptr;
  // Outside a drop-down the list is not scrolled and OnActive is not raised.
  if (!dropdown) return;
  float v = HeightOf(transform(), "Viewport");
  float c = HeightOf(transform(), "Viewport/Content");
  float h = HeightOf(transform(), "Viewport/Content/Item");
  // Scrolls so the selected entry starts a fifth of the viewport below its top. With h 40, value
  // 10, v 200 and c 800, r is (400 - 40) / 600 = 0.6.
  float r = (h * static_cast<float>(dropdown->Value()) - 0.2f * v) / (c - v);
  // Position 1 is the top and 0 the bottom, so r 0.6 becomes 0.4. The first entries give a
  // negative r and stay at the top.
  engine::NotNull(_scrollRect)->SetVerticalNormalizedPosition(r < 0 ? 1.0f : 1.0f - std::min(r, 1.0f));
  if (OnActive) OnActive(this);
}

int DropdownScrollTemplate::PointIndex() const {
  const auto& hits = UguiUtil::MouseRaycast();
  if (hits.empty() || !_scrollRect) return -1;
  // Only the frontmost hit counts; an object covering the list hides the entries behind it.
  engine::GameObject* hit = hits.front().gameObject.Get();
  if (!hit) return -1;
  std::string path = TransformExtensions::GetFullPath(hit->transform());
  if (path.find(TransformExtensions::GetFullPath(_scrollRect->transform())) == std::string::npos) return -1;
  engine::Transform* parent = hit->transform()->Parent();
  // The hit is taken to be a direct child of an entry, so the entry's sibling index decides. The
  // first sibling is not counted: index 3 gives 2, and index 0 gives -1.
  return parent ? parent->GetSiblingIndex() - 1 : -1;
}
