/*
 * Gives each object its identity and life token, and starts its destruction. The other
 * constructors delegate to the one taking a name, so a copy also gets a fresh id and token.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Asset.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeInfo.h"

namespace engine {

TW_DEFINE_TYPE(Object, "engine.Object") {}
TW_DEFINE_TYPE(Asset, "engine.Asset") {}

namespace {
int NextInstanceId() {
  static std::atomic<int> next{1};
  return next++;
}
}  // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(NextInstanceId()), alive_(std::make_shared<bool>(true)) {}

Object::Object(const Object& other) : Object(other.name_) {}

// Handles share the flag's ownership, so they can still read false after the object's memory is
// gone.
Object::~Object() { *alive_ = false; }

void Object::SetName(std::string name) { name_ = std::move(name); }

void Object::Destroy(Object* object) {
  if (!engine::IsAlive(object) || object->destroyPending_) return;
  if (Runtime* rt = Runtime::Current()) {
    // Set only when a runtime takes the object, and checked above so that repeated calls queue it
    // once.
    object->destroyPending_ = true;
    rt->QueueDestroy(object);
  }
}

void Object::DestroyImmediate(Object* object) {
  if (!engine::IsAlive(object)) return;
  object->DestroyNow();
}

}  // namespace engine
