/*
 * Tests type records for ancestry and interfaces, and destroys a behaviour whose condition does
 * not hold.
 */
#include "framework/core/ObjectExtension.h"

#include <algorithm>

bool ObjectExtension::IsImplements(const engine::TypeInfo& target, const engine::TypeInfo& type) {
  if (type.IsInterface()) return HasInterface(target, type);
  return &target != &type && target.IsSubclassOf(type);
}

bool ObjectExtension::HasInterface(const engine::TypeInfo& target, const engine::TypeInfo& type) {
  auto all = target.Interfaces();
  // Compares addresses, so the answer relies on both sides using the same TypeInfo object for a
  // type.
  return std::find(all.begin(), all.end(), &type) != all.end();
}

void ObjectExtension::StopBehaviour(engine::Behaviour* behaviour, bool condition) {
  if (condition || !engine::IsAlive(behaviour)) return;
  engine::Object::Destroy(behaviour);
}

void ObjectExtension::CheckUserData(engine::Behaviour* /*behaviour*/) {}
