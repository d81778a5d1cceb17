/*
 * Holds the runtime records behind reflection and answers queries on them. A record points to its
 * base record, so member lookups walk that chain, while one mutex guards the process-wide maps
 * from names to records. Members are appended while a record is built; afterwards callers hold raw
 * pointers into it, so it must stay alive and its lists must stop growing. The context at the end
 * lets references resolved late still reach a setter.
 */
#include "engine/core/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, const TypeInfo*, std::less<>> byFullName;
  std::map<std::string, const TypeInfo*, std::less<>> bySimpleName;
  std::vector<const TypeInfo*> all;
};

// A function-local static is built on first use, so types can register from static initialisers in
// whatever order those run.
Registry& Reg() {
  static Registry r;
  return r;
}

}  // namespace

const TypeInfo& Reflectable::StaticType() {
  static const TypeInfo info("Reflectable", std::type_index(typeid(Reflectable)), nullptr);
  return info;
}

const TypeInfo& Reflectable::GetTypeInfo() const { return StaticType(); }

TypeInfo::TypeInfo(std::string fullName, std::type_index index, const TypeInfo* base)
    : fullName_(std::move(fullName)), index_(index), base_(base) {
  auto dot = fullName_.rfind('.');
  name_ = dot == std::string::npos ? fullName_ : fullName_.substr(dot + 1);
}

// The reference points into a vector and holds only until the next field is added, so fill the
// entry before asking for another.
FieldInfo& TypeInfo::NewField(std::string name) {
  FieldInfo& field = fields_.emplace_back();
  field.name = std::move(name);
  return field;
}

MethodInfo& TypeInfo::NewMethod(std::string name) {
  MethodInfo& method = methods_.emplace_back();
  method.name = std::move(name);
  return method;
}

PropertyInfo& TypeInfo::NewProperty(std::string name) {
  PropertyInfo& property = properties_.emplace_back();
  property.name = std::move(name);
  return property;
}

void TypeInfo::AddInterface(const TypeInfo& info) { interfaces_.push_back(&info); }

bool TypeInfo::IsSubclassOf(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    if (t == &other) return true;
  return false;
}

std::unique_ptr<Reflectable> TypeInfo::Create() const { return create_ ? create_() : nullptr; }

std::unique_ptr<Reflectable> TypeInfo::Copy(const Reflectable& source) const {
  return copy_ ? copy_(source) : nullptr;
}

std::vector<const MethodInfo*> TypeInfo::CandidateMethods() const {
  std::vector<const MethodInfo*> out;
  std::set<std::string, std::less<>> seen;
  for (const TypeInfo* t = this; t; t = t->base_) {
    for (auto& m : t->methods_) {
      // Skipped before its name is noted, so a private base method does not hide a public one of
      // the same name further up.
      if (t != this && m.access == MemberAccess::Private) continue;
      if (!seen.insert(m.name).second) continue;  // overridden: the most derived one counts
      out.push_back(&m);
    }
  }
  return out;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
  for (auto* m : CandidateMethods())
    if (m->name == name) return m;
  return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::Fields() const {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = this; t; t = t->base_) chain.push_back(t);
  std::vector<const FieldInfo*> out;
  // Walking the chain backwards puts the root's fields first. A name used by both base and derived
  // type is listed twice here, whereas FindField returns the most derived one.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (auto& f : (*it)->fields_) out.push_back(&f);
  return out;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    for (auto& f : t->fields_)
      if (f.name == name) return &f;
  return nullptr;
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    for (auto& p : t->properties_)
      if (p.name == name) return &p;
  return nullptr;
}

std::vector<const TypeInfo*> TypeInfo::Interfaces() const {
  std::vector<const TypeInfo*> out;
  // Depth first, so what an interface extends is visited right after it. Checking before recursing
  // drops duplicates and also ends a cycle. The lambda gets itself as self because its body cannot
  // name add.
  auto add = [&out](const TypeInfo* i, auto& self) -> void {
    if (std::find(out.begin(), out.end(), i) != out.end()) return;
    out.push_back(i);
    for (const TypeInfo* e : i->interfaces_) self(e, self);
  };
  for (const TypeInfo* t = this; t; t = t->base_)
    for (const TypeInfo* i : t->interfaces_) add(i, add);
  if (interface_) std::erase(out, this);
  return out;
}

const TypeInfo& TypeInfo::RegisterInterface(std::string fullName, std::type_index index,
                                            std::vector<const TypeInfo*> extends) {
  auto* info = new TypeInfo(std::move(fullName), index, nullptr);
  info->interface_ = true;
  info->interfaces_ = std::move(extends);
  TypeRegistry::Register(*info);
  return *info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto& r = Reg();
  std::lock_guard lock(r.mutex);
  if (auto it = r.byFullName.find(name); it != r.byFullName.end()) return it->second;
  if (auto it = r.bySimpleName.find(name); it != r.bySimpleName.end()) return it->second;
  return nullptr;
}

void TypeRegistry::Register(const TypeInfo& info) {
  auto& r = Reg();
  std::lock_guard lock(r.mutex);
  // A second record under a taken full name is logged and kept out of all three containers; the
  // first stays in force.
  if (!r.byFullName.emplace(info.FullName(), &info).second) {
    Log::Error("TypeRegistry: type registered twice: " + info.FullName());
    return;
  }
  r.bySimpleName.emplace(info.Name(), &info);  // first wins on a clash of simple names
  r.all.push_back(&info);
}

std::vector<const TypeInfo*> TypeRegistry::All() {
  auto& r = Reg();
  std::lock_guard lock(r.mutex);
  return r.all;
}

std::vector<const TypeInfo*> TypeRegistry::Subclasses(const TypeInfo& info) {
  std::vector<const TypeInfo*> out;
  for (auto* t : All())
    if (t->IsSubclassOf(info)) out.push_back(t);
  return out;
}

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // The demangler's buffer comes from malloc, hence the copy before free, which also accepts null.
  // If demangling fails, the raw type name is used.
  std::string name = (status == 0 && raw) ? raw : type.name();
  std::free(raw);
  // Drop template arguments, then namespaces.
  if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
  // The template arguments have to go first: a::Box<b::Item> becomes a::Box and then Box, while
  // cutting at the last :: first would leave Item>.
  if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

namespace detail {

AccessorReadContext::AccessorReadContext(SerializeContext& outer, std::function<void()> commit)
    : outer_(outer), commit_(std::move(commit)) {
  source = outer.source;
  fields = outer.fields;
}

void AccessorReadContext::DeferReference(const std::string& path, const TypeInfo& type,
                                         std::function<void(Object*)> assign) {
  // commit is captured by value because this context may be gone when the reference is resolved.
  // assign must run first: it fills the held value that commit then passes to the setter.
  outer_.DeferReference(path, type, [assign = std::move(assign), commit = commit_](Object* o) {
    if (assign) assign(o);
    if (commit) commit();
  });
}

std::shared_ptr<Asset> AccessorReadContext::LoadAsset(const std::string& address, const TypeInfo& type) {
  return outer_.LoadAsset(address, type);
}

}  // namespace detail

}  // namespace engine
