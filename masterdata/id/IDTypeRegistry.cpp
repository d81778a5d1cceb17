/*
 * Keeps the process-wide tables of ID types, which Register fills and the finders read. The rows
 * are held by pointer and not owned, so a registered row must outlive every lookup.
 */
#include "masterdata/id/IDTypeRegistry.h"

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "masterdata/id/IDTypeInfo.h"

namespace ID {
namespace {

struct Tables {
  // The transparent comparer lets a string_view be looked up without building a string.
  std::map<std::string, const IDTypeInfo*, std::less<>> byFullName;
  std::map<std::string, const IDTypeInfo*, std::less<>> byEnumName;
  std::vector<const IDTypeInfo*> all;
};

// Built on first use, so types may register during static initialization in any order.
Tables& Reg() {
  static Tables t;
  return t;
}

}  // namespace

void IDTypeRegistry::Register(const IDTypeInfo& type) {
  Tables& t = Reg();
  if (!t.byFullName.emplace(type.FullName(), &type).second) {
    // Two schemas with one stem: the first keeps the name.
    engine::Log::Error("ID type registered twice: " + type.FullName());
    // Leaving here keeps a rejected type out of the other two tables as well.
    return;
  }
  t.byEnumName.emplace(type.EnumTypeName(), &type);
  t.all.push_back(&type);
}

const IDTypeInfo* IDTypeRegistry::Find(std::string_view fullName) {
  auto& m = Reg().byFullName;
  auto it = m.find(fullName);
  return it == m.end() ? nullptr : it->second;
}

const engine::EnumTable* IDTypeRegistry::FindEnum(std::string_view enumTypeName) {
  auto& m = Reg().byEnumName;
  auto it = m.find(enumTypeName);
  return it == m.end() ? nullptr : &it->second->EnumTable();
}

// Returns a copy, which later registrations do not change.
std::vector<const IDTypeInfo*> IDTypeRegistry::All() { return Reg().all; }

}  // namespace ID
