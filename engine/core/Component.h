#pragma once
// Components live on a GameObject. Behaviour adds the enabled flag, the
// object hooks and routines.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Runtime;
struct RunningRoutine;

// Original object -> its copy, for one Instantiate.
using CloneMap = std::unordered_map<const Object*, Object*>;

class Component : public Object {
  TW_TYPE(Component, Object)
 public:
  Component() = default;
  Component(const Component& other) : Object(other) {}

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // After Instantiate built the whole copy: retarget references that pointed
  // into the original tree. Copies keep the original targets otherwise.
  virtual void OnCloned(const CloneMap& /*map*/) {}

 protected:
  void DestroyNow() override;

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* gameObject_ = nullptr;
  int registryIndex_ = -1;
};

// Handle of a routine started on a behaviour; StopCoroutine takes it.
using Coroutine = std::weak_ptr<RunningRoutine>;

class Behaviour : public Component {
  TW_TYPE(Behaviour, Component)
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Runs the routine's first step at once; later steps once a frame after the
  // update hooks. Stops when the object is deactivated or destroyed.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& routine);
  void StopAllCoroutines();

  bool HasAwoken() const { return awoken_; }
  bool HasStarted() const { return started_; }

 protected:
  // Object hooks. Deriving classes that override one call the base first.
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  void DestroyNow() override;

 private:
  friend class GameObject;
  friend class Runtime;
  // Hook drivers: each runs its hook once at the right moment and logs errors.
  void DoAwake();
  void DoEnable();
  void DoDisable();
  void DoStart();
  void DoDestroy();

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyed_ = false;
  int behaviourIndex_ = -1;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
