#include "framework/core/ReflectionExtensions.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"

const engine::MethodInfo* ReflectionExtensions::GetMethodEx(const engine::TypeInfo& type, std::string_view name) {
  for (const engine::TypeInfo* t = &type; t; t = t->Base()) {
    int same = 0;
    for (const auto& m : t->OwnMethods())
      if (m.name == name && (t == &type || m.access != engine::MemberAccess::Private)) ++same;
    if (same > 1) throw engine::InvalidOperationException("Ambiguous match found for '" + std::string(name) + "'.");
    if (same == 1) break;
  }
  return type.FindMethod(name);
}

const engine::MethodInfo* ReflectionExtensions::GetMethodEx(const engine::TypeInfo& type, std::string_view name,
                                                            const std::vector<std::type_index>& types) {
  if (!types.empty()) return nullptr;
  for (const engine::MethodInfo* m : type.CandidateMethods())
    if (m->name == name) return m;
  return nullptr;
}

const engine::FieldInfo* ReflectionExtensions::GetFieldEx(const engine::TypeInfo& type, std::string_view name) {
  return type.FindField(name);
}

std::optional<engine::Routine> ReflectionExtensions::Invoke(const engine::MethodInfo* method, engine::Reflectable* obj,
                                                            const std::vector<std::any>& parameters) {
  if (!method) throw engine::NullReferenceException();
  if (!obj) throw engine::ArgumentException("Non-static method requires a target.");
  if (!parameters.empty()) throw engine::ArgumentException("Parameter count mismatch.");
  // The method's own record casts the object: it must be of that type.
  if (method->declaringType && !obj->GetTypeInfo().IsSubclassOf(*method->declaringType))
    throw engine::ArgumentException("Object does not match target type.");
  if (method->returnsRoutine) return method->InvokeRoutine(*obj);
  method->Invoke(*obj);
  return std::nullopt;
}

void ReflectionExtensions::DispAllMembers(const engine::TypeInfo& type, std::string_view searchName) {
  std::string text = "Type " + type.Name() + " Members, searchName : " + std::string(searchName) + "\n\n";
  auto add = [&](const std::string& name) {
    if (!searchName.empty() && name.find(searchName) == std::string::npos) return;
    text += name;
    text += '\n';
  };
  for (const engine::MethodInfo* m : type.CandidateMethods()) add(m->name);
  for (const engine::FieldInfo* f : type.Fields()) add(f->name);
  for (const engine::TypeInfo* t = &type; t; t = t->Base())
    for (const auto& p : t->OwnProperties()) add(p.name);
  engine::Log::Info(text);
}
