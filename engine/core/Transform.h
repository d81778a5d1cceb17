#pragma once
// Position, rotation and scale in a parent/child hierarchy with sibling order.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
  TW_TYPE(Transform, Component)
 public:
  Transform() = default;
  Transform(const Transform& other);

  // Hierarchy.
  Transform* Parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* Root() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too
  // Finds a descendant by a "/"-separated path of names relative to this transform.
  Transform* Find(std::string_view path) const;
  void DetachChildren();

  // Local values.
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion LocalRotation() const;
  void SetLocalRotation(Quaternion q);
  Vector3 LocalEulerAngles() const;  // degrees
  void SetLocalEulerAngles(Vector3 degrees);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  // World values.
  Vector3 Position() const;
  void SetPosition(Vector3 p);
  Quaternion Rotation() const;
  void SetRotation(Quaternion q);
  Vector3 EulerAngles() const;
  void SetEulerAngles(Vector3 degrees);
  Vector3 LossyScale() const;

  Matrix4x4 LocalMatrix() const;
  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const;
  Vector3 InverseTransformDirection(Vector3 d) const;
  Vector3 TransformVector(Vector3 v) const;
  Vector3 Right() const;
  Vector3 Up() const;
  Vector3 Forward() const;

  void Translate(Vector3 delta, Space space = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space space = Space::Self);

  // Bumps whenever this transform or an ancestor moves; drawing caches key on it.
  unsigned Version() const { return version_; }

  // Takes over another transform's own values (used when an object tree is
  // copied); derived transforms copy their extra values too.
  virtual void CopyLocalValuesFrom(const Transform& other);

 protected:
  // Hooks for derived transforms (rect transforms re-lay-out on these).
  virtual void OnParentChanged(bool /*worldPositionStays*/) {}
  virtual void OnChildrenChanged() {}
  // A child was put at the end of the list; by default the list changed. Its
  // cost must not grow with the number of siblings.
  virtual void OnChildAdded(Transform* /*child*/) { OnChildrenChanged(); }
  virtual void OnLocalChanged() {}
  void MarkChanged();

 private:
  friend class GameObject;
  void RemoveChild(Transform* child);

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0, 0, 0};
  Vector4 localRotation_{0, 0, 0, 1};  // x, y, z, w: the quaternion type is only declared here
  Vector3 localScale_{1, 1, 1};
  unsigned version_ = 0;
};

}  // namespace engine
