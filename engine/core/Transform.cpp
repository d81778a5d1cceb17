/*
 * Stores position, rotation and scale relative to the parent and works out world values by walking
 * up the parent chain on each call. The local setters store a value, raise the version of the
 * whole subtree through MarkChanged and then call OnLocalChanged; the world setters convert into
 * the parent's space and go through the local ones. SetParent keeps the links in step: a root is
 * listed in its scene's roots_ and has scene_ set, while a child is listed in its parent's
 * children_ and has a null scene_.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/QuaternionMatrix.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeInfo.h"

namespace engine {

// Animatable floats: one per axis of the local position, scale and Euler angles.
TW_DEFINE_TYPE(Transform, "engine.Transform") {
  const char* axes[] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i) {
    // The lambdas capture i by value because they outlive the loop. Each setter reads the whole
    // vector, replaces one axis and goes through the normal setter, so animated changes are marked
    // like others.
    t.Property(
        std::string("localPosition.") + axes[i], [i](const Transform& tr) { return tr.LocalPosition()[i]; },
        [i](Transform& tr, float v) {
          Vector3 p = tr.LocalPosition();
          p[i] = v;
          tr.SetLocalPosition(p);
        });
    t.Property(
        std::string("localScale.") + axes[i], [i](const Transform& tr) { return tr.LocalScale()[i]; },
        [i](Transform& tr, float v) {
          Vector3 s = tr.LocalScale();
          s[i] = v;
          tr.SetLocalScale(s);
        });
    t.Property(
        std::string("localEulerAngles.") + axes[i], [i](const Transform& tr) { return tr.LocalEulerAngles()[i]; },
        [i](Transform& tr, float v) {
          Vector3 e = tr.LocalEulerAngles();
          e[i] = v;
          tr.SetLocalEulerAngles(e);
        });
  }
}

namespace {

// Degrees per radian: divide to get radians, multiply to get degrees.
constexpr float kDeg = 57.29577951308232f;

// Rotations compose as Z, then X, then Y (q = qy * qx * qz).
Quaternion FromEuler(Vector3 deg) {
  Quaternion qx = glm::angleAxis(deg.x / kDeg, Vector3(1, 0, 0));
  Quaternion qy = glm::angleAxis(deg.y / kDeg, Vector3(0, 1, 0));
  Quaternion qz = glm::angleAxis(deg.z / kDeg, Vector3(0, 0, 1));
  return qy * qx * qz;
}

// Brings an angle into 0..360 with 360 left out, so -90 becomes 270. The last check is for tiny
// negatives, where adding 360 rounds to exactly 360.
float Wrap360(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

// Undoes FromEuler, but may return other angles for the same rotation: (100, 0, 0) comes back as
// (80, 180, 180).
Vector3 ToEuler(Quaternion q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm stores matrices by column, so this swaps the indices to allow the usual row, column order.
  auto R = [&](int row, int col) { return m[col][row]; };
  // In this rotation order element (1, 2) is -sin(x). Rounding can push it just past 1, where asin
  // would give NaN.
  float sx = std::clamp(-R(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(R(0, 2), R(2, 2));
    z = std::atan2(R(1, 0), R(1, 1));
  } else {
    // With x near 90 or -90 degrees, y and z turn about the same axis and only their combination
    // is known. All of it goes into y: (90, 30, 10) comes back as (90, 20, 0).
    y = std::atan2(-R(2, 0), R(0, 0));
    z = 0;
  }
  return {Wrap360(x * kDeg), Wrap360(y * kDeg), Wrap360(z * kDeg)};
}

}  // namespace

// Copies the local values only; the parent and the children of the other transform are not taken
// over.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// Descendants are included because their world values depend on this transform. The cost grows
// with the size of the subtree.
void Transform::MarkChanged() {
  ++version_;
  for (Transform* c : children_) c->MarkChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf also counts the transform itself, so this refuses parent == this as well. A cycle
  // would make the walks up the chain endless.
  if (parent && parent->IsChildOf(this)) {
    Log::Error("SetParent: a transform cannot become a child of its own descendant");
    return;
  }
  GameObject* go = gameObject();
  // World values and the active state depend on the parent chain, so they are taken before the
  // links change.
  Vector3 worldPos = Position();
  Quaternion worldRot = Rotation();
  Vector3 worldScale = LossyScale();
  bool wasActive = go->ActiveInHierarchy();
  Scene* oldScene = go->scene();
  Transform* oldParent = parent_;

  if (parent_) {
    parent_->RemoveChild(this);
  } else if (go->scene_) {
    std::erase(go->scene_->roots_, go);
  }
  go->scene_ = nullptr;

  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
  } else {
    // A detached child stays in the scene it was in; the creation target is used only when it had
    // none.
    Scene* s = oldScene ? oldScene : SceneManager::Get().CreationTarget();
    s->roots_.push_back(go);
    go->scene_ = s;
  }

  // Runs after parent_ is switched, since the setters convert through the new parent. Scale is
  // divided per axis: a world scale of 6 under a parent scale of 2 gives 3, and a parent axis of 0
  // gives 0 instead of a division by zero.
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 ps = parent ? parent->LossyScale() : Vector3(1, 1, 1);
    localScale_ = Vector3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                          ps.z != 0 ? worldScale.z / ps.z : 0);
  }
  // Needed even if no local value changed, because the new parent alone changes the world values;
  // localScale_ was also written without its setter.
  MarkChanged();
  OnParentChanged(worldPositionStays);
  if (oldParent) oldParent->OnChildrenChanged();
  if (parent) parent->OnChildAdded(this);

  // Compared only after all links are set, as an inactive new parent can switch the object off and
  // an active one can switch it on.
  bool nowActive = go->ActiveInHierarchy();
  if (wasActive != nowActive) go->PropagateActivation(nowActive);
}

// Takes the child off the list only; its parent_ is left for the caller to update.
void Transform::RemoveChild(Transform* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
}

void Transform::CopyLocalValuesFrom(const Transform& other) {
  SetLocalPosition(other.localPosition_);
  SetLocalRotation(other.LocalRotation());
  SetLocalScale(other.localScale_);
}

Transform* Transform::Root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  // A bad index throws, whereas Find answers a missing child with null.
  if (index < 0 || index >= ChildCount()) throw std::out_of_range("Transform child out of bounds");
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>* list = parent_ ? &parent_->children_ : nullptr;
  if (list) {
    auto it = std::find(list->begin(), list->end(), this);
    return static_cast<int>(it - list->begin());
  }
  GameObject* go = gameObject();
  // A root that is in no scene reports 0.
  if (!go->scene_) return 0;
  auto& roots = go->scene_->roots_;
  return static_cast<int>(std::find(roots.begin(), roots.end(), go) - roots.begin());
}

namespace {
template <class T>
void MoveTo(std::vector<T>& list, T item, int index) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  list.erase(it);
  // Clamped after the removal, so the index counts the remaining items: in a list of three, 5
  // becomes 2, which is the end.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    MoveTo(parent_->children_, this, index);
    parent_->OnChildrenChanged();
  } else if (GameObject* go = gameObject(); go->scene_) {
    MoveTo(go->scene_->roots_, go, index);
  }
}

// Relies on MoveTo clamping the large index to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

// Follows child names separated by '/'. An empty path returns this transform, and empty parts are
// skipped, so "a//b" equals "a/b". The first child with a matching name is taken and there is no
// going back: if the rest of the path is missing below it, a later child of the same name is not
// tried.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->gameObject()->Name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

void Transform::DetachChildren() {
  // A copy, because SetParent removes each child from children_.
  auto copy = children_;
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

void Transform::SetLocalPosition(Vector3 p) {
  // An equal value returns early, without a new version or a callback. SetLocalRotation has no
  // such check and marks a change each time.
  if (p == localPosition_) return;
  localPosition_ = p;
  MarkChanged();
  OnLocalChanged();
}

Quaternion Transform::LocalRotation() const { return FromXyzw(localRotation_); }

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = ToXyzw(q);
  MarkChanged();
  OnLocalChanged();
}

Vector3 Transform::LocalEulerAngles() const { return ToEuler(LocalRotation()); }
void Transform::SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }

void Transform::SetLocalScale(Vector3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  MarkChanged();
  OnLocalChanged();
}

Matrix4x4 Transform::LocalMatrix() const {
  // Applied to a point, this scales first, then rotates, then moves.
  Matrix4x4 m = glm::translate(Matrix4x4(1.0f), localPosition_);
  m = m * glm::mat4_cast(LocalRotation());
  return glm::scale(m, localScale_);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  return parent_ ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vector3 Transform::Position() const {
  return parent_ ? Vector3(parent_->LocalToWorldMatrix() * Vector4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
  SetLocalPosition(parent_ ? Vector3(parent_->WorldToLocalMatrix() * Vector4(p, 1.0f)) : p);
}

Quaternion Transform::Rotation() const { return parent_ ? parent_->Rotation() * LocalRotation() : LocalRotation(); }

void Transform::SetRotation(Quaternion q) {
  // World rotation is parent * local, so the local part is the parent's inverse times q.
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}

Vector3 Transform::EulerAngles() const { return ToEuler(Rotation()); }
void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

// Multiplies the scales per axis and ignores rotations, so it is only approximate under a rotated
// parent with uneven scale.
Vector3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

Vector3 Transform::TransformPoint(Vector3 p) const { return Vector3(LocalToWorldMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  return Vector3(WorldToLocalMatrix() * Vector4(p, 1.0f));
}
Vector3 Transform::TransformDirection(Vector3 d) const { return Rotation() * d; }
Vector3 Transform::InverseTransformDirection(Vector3 d) const { return glm::inverse(Rotation()) * d; }
// The 0 in w leaves out the position but keeps scale, while TransformDirection rotates only and so
// keeps the length.
Vector3 Transform::TransformVector(Vector3 v) const { return Vector3(LocalToWorldMatrix() * Vector4(v, 0.0f)); }
Vector3 Transform::Right() const { return Rotation() * Vector3(1, 0, 0); }
Vector3 Transform::Up() const { return Rotation() * Vector3(0, 1, 0); }
Vector3 Transform::Forward() const { return Rotation() * Vector3(0, 0, 1); }

void Transform::Translate(Vector3 delta, Space space) {
  if (space == Space::World)
    SetPosition(Position() + delta);
  else
    SetPosition(Position() + TransformDirection(delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
  // Multiplying on the right turns about the transform's own axes, on the left about the world
  // axes.
  Quaternion r = FromEuler(eulerDegrees);
  if (space == Space::Self)
    SetLocalRotation(LocalRotation() * r);
  else
    SetRotation(r * Rotation());
}

}  // namespace engine
