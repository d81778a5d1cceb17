#pragma once
// Every ID value type of the program, by full name ("ID.DifficultID") and by
// the full name of its enumeration ("ID.DifficultID+Enum"). Generated types
// register themselves at start-up; the table is fixed once the program runs.
#include <string_view>
#include <vector>

namespace engine {
class EnumTable;
}

namespace ID {

class IDTypeInfo;

class IDTypeRegistry {
 public:
  static void Register(const IDTypeInfo& type);
  // None when no type has that name.
  static const IDTypeInfo* Find(std::string_view fullName);
  static const engine::EnumTable* FindEnum(std::string_view enumTypeName);
  // In registration order.
  static std::vector<const IDTypeInfo*> All();
};

}  // namespace ID
