/*
 * Changes and queries scene objects through their transforms: flags, positions, sizes, paths,
 * camera projection and destruction. The one-axis position setters share templates chosen by axis
 * number, and the Graphic and Behaviour forms look up the transform and hand over to the transform
 * form. The path functions mirror each other: GetFullPath builds the slash-separated names that
 * FindTransformFromScenePath uses to tell candidates apart. The Sync functions set anchors before
 * sizes, because a size set with the current anchors depends on them.
 */
#include "framework/core/TransformExtensions.h"

#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

using engine::NotNull;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// One buffer for the whole program, so GetScreenRect is for one thread at a time.
engine::Vector3 TransformExtensions::_corners[4];

// Answers index 0 without listing anything, so changes made to the hierarchy while the first item
// is handled still show up in the rest. From index 1 on, the list is fixed.
bool HierarchySequence::Has(size_t i) {
  if (!root_) return false;
  if (i == 0) return true;
  if (!listed_) {
    rest_ = root_->gameObject()->GetComponentsInChildren<Transform>(includeInactive_);
    listed_ = true;
  }
  // Index 0 is root itself, so the list is shifted by one: with root, A and B listed, indexes 0 to
  // 3 give root, root, A, B, and index 4 is past the end.
  return i - 1 < rest_.size();
}

// Goes through Has for any index above 0, which fills the list if needed; past the end it gives
// null.
engine::Transform* HierarchySequence::At(size_t i) { return i == 0 ? root_ : (Has(i) ? rest_[i - 1] : nullptr); }

void TransformExtensions::SetActiveSelf(engine::GameObject* obj, bool isActive) {
  NotNull(obj);
  // Compares the object's own flag, not whether its parents are active, and skips the engine call
  // when nothing would change.
  if (obj->ActiveSelf() != isActive) obj->SetActive(isActive);
}

void TransformExtensions::Reactivate(engine::GameObject* obj, bool isActive) {
  NotNull(obj);
  // Switching off first gives an object that is already active a full off and on cycle;
  // SetActive(true) alone would change nothing on it.
  obj->SetActive(false);
  if (isActive) obj->SetActive(true);
}

void TransformExtensions::SetEnableSelf(engine::Behaviour* obj, bool isActive) {
  NotNull(obj);
  if (obj->Enabled() != isActive) obj->SetEnabled(isActive);
}

namespace {
// Axis is 0, 1 or 2 for x, y or z. The vector is read whole and written whole, so the two other
// coordinates survive.
template <int Axis>
void SetWorld(Transform* t, float v) {
  Vector3 p = NotNull(t)->Position();
  p[Axis] = v;
  t->SetPosition(p);
}
template <int Axis>
void SetLocal(Transform* t, float v) {
  Vector3 p = NotNull(t)->LocalPosition();
  p[Axis] = v;
  t->SetLocalPosition(p);
}
// The exact float comparison is deliberate enough for its job: it filters out repeats of the same
// value, while the smallest real change is still written.
template <int Axis>
void SetWorldIfChanged(RectTransform* t, float v) {
  Vector3 p = NotNull(t)->Position();
  if (p[Axis] == v) return;
  p[Axis] = v;
  t->SetPosition(p);
}
template <int Axis>
void SetLocalIfChanged(RectTransform* t, float v) {
  Vector3 p = NotNull(t)->LocalPosition();
  if (p[Axis] == v) return;
  p[Axis] = v;
  t->SetLocalPosition(p);
}
// Checks twice, since a graphic can be present and yet have no rect transform.
RectTransform* RectOf(engine::Graphic* g) {
  RectTransform* r = NotNull(g)->rectTransform();
  return NotNull(r);
}
}  // namespace

void TransformExtensions::SetPositionX(Transform* t, float v) { SetWorld<0>(t, v); }
void TransformExtensions::SetPositionY(Transform* t, float v) { SetWorld<1>(t, v); }
void TransformExtensions::SetPositionZ(Transform* t, float v) { SetWorld<2>(t, v); }
void TransformExtensions::SetLPositionX(Transform* t, float v) { SetLocal<0>(t, v); }
void TransformExtensions::SetLPositionY(Transform* t, float v) { SetLocal<1>(t, v); }
void TransformExtensions::SetLPositionZ(Transform* t, float v) { SetLocal<2>(t, v); }

// Keeps the current z, unlike the Vector2 form below.
void TransformExtensions::SetPosition(RectTransform* t, float x, float y) {
  Vector3 p = NotNull(t)->Position();
  if (p.x != x || p.y != y) t->SetPosition({x, y, p.z});
}

void TransformExtensions::SetPosition(RectTransform* t, Vector2 pos) {
  Vector3 p = NotNull(t)->Position();
  // Only x and y decide. At (5, 5, 3), asking for (5, 5) writes nothing and z stays 3; asking for
  // (6, 5) gives (6, 5, 0).
  if (p.x != pos.x || p.y != pos.y) t->SetPosition({pos.x, pos.y, 0});
}

void TransformExtensions::SetPositionX(RectTransform* t, float v) { SetWorldIfChanged<0>(t, v); }
void TransformExtensions::SetPositionY(RectTransform* t, float v) { SetWorldIfChanged<1>(t, v); }
void TransformExtensions::SetPositionZ(RectTransform* t, float v) { SetWorldIfChanged<2>(t, v); }
void TransformExtensions::SetLPositionX(RectTransform* t, float v) { SetLocalIfChanged<0>(t, v); }
void TransformExtensions::SetLPositionY(RectTransform* t, float v) { SetLocalIfChanged<1>(t, v); }
void TransformExtensions::SetLPositionZ(RectTransform* t, float v) { SetLocalIfChanged<2>(t, v); }

void TransformExtensions::SetAPositionX(RectTransform* t, float v) {
  Vector2 p = NotNull(t)->AnchoredPosition();
  if (p.x != v) t->SetAnchoredPosition({v, p.y});
}

void TransformExtensions::SetAPositionY(RectTransform* t, float v) {
  Vector2 p = NotNull(t)->AnchoredPosition();
  if (p.y != v) t->SetAnchoredPosition({p.x, v});
}

void TransformExtensions::SetSize(RectTransform* t, Vector2 size) { SetSize(t, size.x, size.y); }

// Sets the size delta, which equals the real size only while the anchors coincide; with stretched
// anchors it is added to the span between them.
void TransformExtensions::SetSize(RectTransform* t, float x, float y) {
  Vector2 s = NotNull(t)->SizeDelta();
  if (s.x != x || s.y != y) t->SetSizeDelta({x, y});
}

void TransformExtensions::SetSizeX(RectTransform* t, float v) {
  Vector2 s = NotNull(t)->SizeDelta();
  if (s.x != v) t->SetSizeDelta({v, s.y});
}

void TransformExtensions::SetSizeY(RectTransform* t, float v) {
  Vector2 s = NotNull(t)->SizeDelta();
  if (s.y != v) t->SetSizeDelta({s.x, v});
}

// Takes pos as measured from the lower left corner of the parent's rect and turns it into a local
// position, which is measured from the parent's pivot.
void TransformExtensions::SetLocalPosition(RectTransform* t, Vector2 pos) {
  NotNull(t);
  auto* parent = dynamic_cast<RectTransform*>(t->Parent());
  // Raises both for a missing parent and for one that is a plain transform, as the cast gives null
  // in either case.
  NotNull(parent);
  engine::Rect pr = parent->GetRect();
  Vector2 pivot = parent->Pivot();
  // For a 200 by 100 parent with pivot (0.5, 0.5), pos (30, 20) becomes (-70, -30).
  Vector3 next(pos.x - pr.width * pivot.x, pos.y - pr.height * pivot.y, 0);
  Vector3 cur = t->LocalPosition();
  if (cur.x != next.x || cur.y != next.y) t->SetLocalPosition(next);
}

void TransformExtensions::SetLocalPosition(engine::Graphic* ui, Vector2 pos) { SetLocalPosition(RectOf(ui), pos); }

void TransformExtensions::SetSizeDelta(engine::Graphic* ui, float x, float y) { SetSize(RectOf(ui), x, y); }

bool TransformExtensions::IsOnMouse(RectTransform* t) {
  // The rect is relative to the element's own position, so the mouse is made relative too: an
  // element at (100, 50) with the mouse at (110, 60) tests (10, 10).
  Vector3 m = engine::Input::MousePosition() - NotNull(t)->Position();
  return t->GetRect().Contains({m.x, m.y});
}

std::string TransformExtensions::GetFullPath(Transform* transform, bool assignSceneName) {
  NotNull(transform);
  std::string path = transform->gameObject()->Name();
  // Walks upwards and prepends, so the topmost name ends up first, as in "Canvas/Panel/Button".
  for (Transform* p = transform->Parent(); p; p = p->Parent()) path = p->gameObject()->Name() + "/" + path;
  if (assignSceneName) {
    engine::Scene* s = transform->gameObject()->scene();
    // An object without a scene gets an empty scene name, so its path starts with a slash.
    path = (s ? s->Name() : std::string()) + "/" + path;
  }
  return path;
}

// Looks up an object by "Scene/Parent/Name". The last name selects candidates, and the names
// between matter only when several candidates remain. Gives null when nothing fits.
engine::Transform* TransformExtensions::FindTransformFromScenePath(const std::string& path, bool failFindObject,
                                                                  bool lastPrefixSeacrh) {
  std::vector<std::string> elements;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    // A path without a slash yields a single element, which then serves as both the scene name and
    // the object name.
    elements.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  const std::string& sceneName = elements.front();
  const std::string& last = elements.back();
  std::vector<Transform*> all;
  auto& sm = engine::SceneManager::Get();
  auto collect = [&](engine::Scene* s) {
    // More than one loaded scene may carry the name; all of them contribute.
    if (!s || s->Name() != sceneName) return;
    for (engine::GameObject* root : s->GetRootGameObjects())
      for (Transform* t : root->GetComponentsInChildren<Transform>(true)) all.push_back(t);
  };
  for (int i = 0; i < sm.SceneCount(); ++i) collect(sm.GetSceneAt(i));
  // Objects kept across scene loads are searched separately, under their own scene's name.
  collect(sm.DontDestroyOnLoadScene());
  std::vector<Transform*> candidates;
  for (Transform* t : all)
    if (t->gameObject()->Name() == last) candidates.push_back(t);
  // The prefix search is a fallback only: one exact match anywhere in the scene keeps it from
  // running.
  if (candidates.empty() && lastPrefixSeacrh)
    for (Transform* t : all)
      if (t->gameObject()->Name().rfind(last, 0) == 0) candidates.push_back(t);
  Transform* result = nullptr;
  // A lone candidate is accepted without comparing its parents to the path.
  if (candidates.size() == 1) {
    result = candidates.front();
  } else if (candidates.size() > 1) {
    // Several: the one whose own path below its scene is the rest of the path.
    std::string wanted = path.size() > sceneName.size() ? path.substr(sceneName.size() + 1) : std::string();
    for (Transform* c : candidates)
      if (GetFullPath(c, false) == wanted) {
        result = c;
        break;
      }
  }
  // With failFindObject set, an unresolved tie falls back to the first candidate in listing order
  // instead of null.
  if (!result && failFindObject && !candidates.empty()) result = candidates.front();
  return result;
}

// Counts ancestors, so an object at the top of its scene has depth 0.
int TransformExtensions::GetHierarchyDepth(Transform* t) {
  int depth = 0;
  for (Transform* p = NotNull(t)->Parent(); p; p = p->Parent()) ++depth;
  return depth;
}

HierarchySequence TransformExtensions::GetAllHierarchy(Transform* root, bool includeInactive) {
  NotNull(root);
  return HierarchySequence(root, includeInactive);
}

namespace {
// A parent is required: the Sync functions divide by its world scale, and a top-level transform
// raises here.
Vector3 ParentScale(Transform* t) {
  Transform* p = t->Parent();
  return NotNull(p)->LossyScale();
}
}  // namespace

void TransformExtensions::Sync(RectTransform* transform, RectTransform* original) {
  NotNull(transform);
  NotNull(original);
  transform->SetAnchorMin(original->AnchorMin());
  transform->SetAnchorMax(original->AnchorMax());
  engine::Rect r = original->GetRect();
  transform->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.width);
  transform->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.height);
  transform->SetPosition(original->Position());
  transform->SetEulerAngles(original->EulerAngles());
  // World scale is local scale times the parent's, hence the division: an original at 2 under a
  // parent at 4 needs a local 0.5.
  Vector3 os = original->LossyScale(), ps = ParentScale(transform);
  float rx = os.x / ps.x;
  // Zero divided by zero gives NaN, as when both are collapsed to scale 0; the scale then falls
  // back to 1.
  if (!std::isnan(rx))
    transform->SetLocalScale({rx, os.y / ps.y, os.z});
  else
    transform->SetLocalScale({1, 1, 1});
}

// Takes the vertical anchors, pivot, height and y position from original and keeps its own
// horizontal ones. Rotation and the x and y scale are taken over whole.
void TransformExtensions::SyncHeight(RectTransform* transform, RectTransform* original) {
  NotNull(transform);
  NotNull(original);
  transform->SetAnchorMin({transform->AnchorMin().x, original->AnchorMin().y});
  transform->SetAnchorMax({transform->AnchorMax().x, original->AnchorMax().y});
  transform->SetPivot({transform->Pivot().x, original->Pivot().y});
  transform->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, original->GetRect().height);
  Vector3 own = transform->Position();
  transform->SetPosition({own.x, original->Position().y, own.z});
  transform->SetEulerAngles(original->EulerAngles());
  Vector3 os = original->LossyScale(), ps = ParentScale(transform);
  transform->SetLocalScale({os.x / ps.x, os.y / ps.y, 1});
}

// The horizontal counterpart of SyncHeight: anchors, pivot, width and x position come from
// original.
void TransformExtensions::SyncWidth(RectTransform* transform, RectTransform* original) {
  NotNull(transform);
  NotNull(original);
  transform->SetAnchorMin({original->AnchorMin().x, transform->AnchorMin().y});
  transform->SetAnchorMax({original->AnchorMax().x, transform->AnchorMax().y});
  transform->SetPivot({original->Pivot().x, transform->Pivot().y});
  transform->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, original->GetRect().width);
  Vector3 own = transform->Position();
  transform->SetPosition({original->Position().x, own.y, own.z});
  transform->SetEulerAngles(original->EulerAngles());
  Vector3 os = original->LossyScale(), ps = ParentScale(transform);
  transform->SetLocalScale({os.x / ps.x, os.y / ps.y, 1});
}

float TransformExtensions::GetFrustumHeight(engine::Camera* camera, float dist) {
  // Twice the distance times the tangent of half the vertical angle, given in degrees: 90 degrees
  // at distance 10 gives 20.
  return (dist + dist) * std::tan(NotNull(camera)->fieldOfView * 0.5f * 0.017453292f);
}

Vector2 TransformExtensions::GetCllippingPlane(engine::Camera* camera, float dist) {
  float h = GetFrustumHeight(camera, dist);
  // Width follows from height by the aspect: a height of 20 at aspect 1.5 gives (30, 20).
  return {h * camera->Aspect(), h};
}

// Shifts the view vertically without changing its opening. The reset comes first so that repeated
// calls start from the camera's own matrix rather than from the last shifted one.
void TransformExtensions::SetVerticalProjectionMatrix(engine::Camera* camera, float tanDownward) {
  NotNull(camera)->ResetProjectionMatrix();
  engine::Matrix4x4 m = camera->ProjectionMatrix();
  // glm is column-major: m[column][row].
  float m11 = m[1][1];
  float inv = 1.0f / m11;
  // inv is the tangent of half the opening. With m11 = 2 and tanDownward = 0.25, inv is 0.5 and
  // the entry becomes 0.5; tanDownward equal to inv gives 0, a centred view.
  m[2][1] = (inv - tanDownward) / inv;
  camera->SetProjectionMatrix(m);
}

void TransformExtensions::DestroyAllChilds(Transform* t) {
  NotNull(t);
  // Counting down keeps the remaining indexes valid even if a child leaves the list as it is
  // destroyed.
  for (int i = t->ChildCount() - 1; i >= 0; --i) engine::Object::Destroy(t->GetChild(i)->gameObject());
}

void TransformExtensions::DestroyAllChilds(engine::Behaviour* t) { DestroyAllChilds(NotNull(t)->transform()); }

// True only for anchors at exactly 0 and 1; a partial stretch such as 0 to 0.5 does not count.
bool TransformExtensions::IsStretchX(RectTransform* t) {
  return NotNull(t)->AnchorMin().x == 0 && t->AnchorMax().x == 1;
}

bool TransformExtensions::IsStretchY(RectTransform* t) {
  return NotNull(t)->AnchorMin().y == 0 && t->AnchorMax().y == 1;
}

void TransformExtensions::GetScreenRect(RectTransform* self, engine::Rect& rect) {
  NotNull(self)->GetWorldCorners(_corners);
  // Corners 0 and 2 lie diagonally opposite, so their difference is width and height. World
  // coordinates are taken as they are, with no camera conversion.
  rect = {_corners[0].x, _corners[0].y, _corners[2].x - _corners[0].x, _corners[2].y - _corners[0].y};
}
