/*
 * Collects the controls a touch can reach as screen rectangles, then compares those rectangles for
 * faults. The gathering half walks the components of the running scenes, drops what is inactive,
 * blocked or masked away, and keeps a path and the visible rect for the rest. The judging half
 * works on that list alone and goes back to the objects just to tell whether one lies inside the
 * other. The boxes hold plain pointers to the controls, so they have to be judged before the scene
 * changes. Both halves share one tolerance.
 */
#include "tests/app/ScreenLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace tw::test {
namespace {

// Half a pixel either way is rounding, not a fault.
constexpr float kSlack = 1.0f;

// Climbs from the object to the top and puts each parent's name in front. Siblings of the same
// name get the same path, so a path describes a control but does not identify it.
std::string PathOf(const engine::GameObject* object) {
  std::string path = object->Name();
  for (const engine::Transform* t = object->transform()->Parent(); t; t = t->Parent())
    path = t->gameObject()->Name() + "/" + path;
  return path;
}

// An object counts as within itself, so a root that is a control is gathered too.
bool Within(const engine::GameObject* object, const engine::GameObject* root) {
  for (const engine::Transform* t = object->transform(); t; t = t->Parent())
    if (t->gameObject() == root) return true;
  return false;
}

// Rects that lie apart give a size of 0, not a negative one: spans 0 to 10 and 15 to 25 give x0 =
// 15 and x1 = 10, and the width is clamped from -5 to 0.
engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A touch reaches it through one of its own graphics (or its target's).
bool HasRaycastTarget(const engine::Selectable& control) {
  auto reaches = [](const engine::Graphic* g) { return g && g->IsActiveAndEnabled() && g->raycastTarget; };
  if (reaches(control.targetGraphic.Get())) return true;
  for (const engine::Graphic* g : control.gameObject()->GetComponentsInChildren<engine::Graphic>(false)) {
    // A graphic of a nested control belongs to that control.
    const engine::Selectable* owner = g->gameObject()->GetComponentInParent<engine::Selectable>();
    // Without the owner test, a control that takes no touch itself would count as touchable
    // because of a button nested in it.
    if (owner == &control && reaches(g)) return true;
  }
  return false;
}

// The part of rect the masks above the object leave visible.
engine::Rect Clipped(const engine::GameObject* object, engine::Rect rect) {
  // Starts at the parent, so a mask on the object itself does not cut it. Nested masks each narrow
  // the rect further, and a disabled mask is passed over.
  for (const engine::Transform* t = object->transform()->Parent(); t; t = t->Parent()) {
    const engine::GameObject* go = t->gameObject();
    const auto* mask = go->GetComponent<engine::Mask>();
    const auto* rectMask = go->GetComponent<engine::RectMask2D>();
    if ((mask && mask->IsActiveAndEnabled()) || (rectMask && rectMask->IsActiveAndEnabled()))
      rect = Intersect(rect, ScreenRect(go));
  }
  return rect;
}

bool Inside(const engine::GameObject* inner, const engine::GameObject* outer) {
  return inner != outer && Within(inner, outer);
}

// The buffer holds just the four numbers; the path is joined outside it, so a long one is not cut.
// A result looks like "Canvas/OK [10,20 100x40]".
std::string Describe(const ControlBox& c) {
  char text[160];
  std::snprintf(text, sizeof text, " [%.0f,%.0f %.0fx%.0f]", c.rect.x, c.rect.y, c.rect.width, c.rect.height);
  return c.path + text;
}

}  // namespace

// Takes the smallest upright box around the four corners, so a rotated object gets a larger rect
// than its own size: a 100x100 square turned by 45 degrees gives about 141x141. An object without
// a rect transform gives an empty rect, which the gathering below then drops.
engine::Rect ScreenRect(const engine::GameObject* object) {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(object->transform());
  if (!rect) return {};
  engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const engine::Vector3& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<ControlBox> TouchableControls(const engine::GameObject* root) {
  std::vector<ControlBox> boxes;
  for (engine::Component* c : engine::Runtime::Current()->AllComponents()) {
    auto* control = dynamic_cast<engine::Selectable*>(c);
    if (!control || !control->IsActiveAndEnabled()) continue;
    const engine::GameObject* object = control->gameObject();
    if (root && !Within(object, root)) continue;
    if (!engine::CanvasGroup::GroupsAllowRaycasts(object) || !HasRaycastTarget(*control)) continue;
    const engine::Rect shown = Clipped(object, ScreenRect(object));
    // A list row scrolled out of its mask ends here with no width or height, as does one of which
    // a pixel or less still shows.
    if (shown.width <= kSlack || shown.height <= kSlack) continue;
    boxes.push_back({control, PathOf(object), shown});
  }
  // Sorting by path makes the fault lines follow the names instead of the order in which the
  // runtime holds its components.
  std::sort(boxes.begin(), boxes.end(), [](const ControlBox& a, const ControlBox& b) { return a.path < b.path; });
  return boxes;
}

std::vector<std::string> LayoutFaults(const std::vector<ControlBox>& controls, int screenWidth, int screenHeight,
                                      const std::vector<MeantOverlap>& meant) {
  // Tries the pair both ways round, since either control may come first in the list. The parts
  // match anywhere in a path, so "Steps/Step" covers every path that contains it.
  auto isMeant = [&](const ControlBox& x, const ControlBox& y) {
    for (const MeantOverlap& m : meant) {
      if (x.path.find(m.a) != std::string::npos && y.path.find(m.b) != std::string::npos) return true;
      if (y.path.find(m.a) != std::string::npos && x.path.find(m.b) != std::string::npos) return true;
    }
    return false;
  };
  const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  // Both sides must reach nine tenths: at 1280x720 that is 1152x648, so a header bar of 1280x100
  // is still judged as a control.
  auto backdrop = [&](const ControlBox& c) { return c.rect.width >= 0.9f * w && c.rect.height >= 0.9f * h; };
  std::vector<std::string> faults;
  for (const ControlBox& c : controls) {
    if (backdrop(c)) continue;
    // The rect is already cut by the masks, so a list that runs on past the screen behind its mask
    // is no fault. A left edge at -0.5 passes, one at -2 is reported.
    if (c.rect.x < -kSlack || c.rect.y < -kSlack || c.rect.x + c.rect.width > w + kSlack ||
        c.rect.y + c.rect.height > h + kSlack)
      faults.push_back("off the screen: " + Describe(c));
  }
  for (size_t i = 0; i < controls.size(); ++i) {
    // Starting after i compares each pair once and no control with itself.
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const ControlBox& a = controls[i];
      const ControlBox& b = controls[j];
      if (backdrop(a) || backdrop(b)) continue;
      const engine::GameObject* ao = a.control->gameObject();
      const engine::GameObject* bo = b.control->gameObject();
      if (Inside(ao, bo) || Inside(bo, ao) || isMeant(a, b)) continue;
      const engine::Rect both = Intersect(a.rect, b.rect);
      // Both sides of the shared area must exceed the slack, so neighbours that touch along an
      // edge pass. Spans 0 to 100 and 99.5 to 200 share half a pixel and pass; if the second
      // starts at 90, they share 10 and are reported when the heights meet as well.
      if (both.width > kSlack && both.height > kSlack) faults.push_back("overlap: " + Describe(a) + " and " + Describe(b));
    }
  }
  return faults;
}

}  // namespace tw::test
