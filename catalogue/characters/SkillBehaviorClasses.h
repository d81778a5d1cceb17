#pragma once
// Where ID::SkillID::GetSkillBehavior looks a behaviour class up by its full
// name: the program's type registry. Tests put a stand-in in its place, so
// the factory can be tried with behaviours of their own.
#include <functional>
#include <string_view>

namespace engine {
class TypeInfo;
}

namespace Skill {

class SkillBehaviorClasses {
 public:
  using Lookup = std::function<const engine::TypeInfo*(std::string_view fullName)>;

  // The class registered under exactly that full name; none when there is none.
  static const engine::TypeInfo* Find(std::string_view fullName);
  // An empty lookup restores the type registry.
  static void SetLookup(Lookup lookup);
};

}  // namespace Skill
