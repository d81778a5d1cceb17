#pragma once
// Base of every scene object and component: a name, an id, and a life token
// that weak handles (Ptr) read, so a destroyed object reads as none.
#include <memory>
#include <string>

#include "engine/core/Reflectable.h"

namespace engine {

class GameObject;
class Transform;

class Object : public Reflectable {
  TW_TYPE(Object, Reflectable)
 public:
  Object();
  explicit Object(std::string name);
  // A copy is a new object with the same name (identity is never copied).
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  ~Object() override;

  const std::string& Name() const { return name_; }
  virtual void SetName(std::string name);
  int GetInstanceID() const { return instanceId_; }

  // False once the object has been destroyed (also read through every Ptr).
  bool IsAlive() const { return *alive_; }
  // Destroy is deferred to the end of the frame; DestroyImmediate acts now.
  static void Destroy(Object* object);
  static void DestroyImmediate(Object* object);
  bool IsDestroyPending() const { return destroyPending_; }

  std::shared_ptr<const bool> LifeToken() const { return alive_; }

 protected:
  // Called by the runtime when the object is really destroyed.
  void MarkDead() { *alive_ = false; }
  friend class Runtime;
  friend class GameObject;
  virtual void DestroyNow() {}
  bool destroyPending_ = false;

 private:
  std::string name_;
  int instanceId_;
  std::shared_ptr<bool> alive_;
};

// Whether an object pointer is set and its object is alive.
inline bool IsAlive(const Object* o) { return o != nullptr && o->IsAlive(); }

}  // namespace engine
