#pragma once
// Binds a holder's Enter/Execute/Exit methods to a machine's states by name.
//
// For a state named N, Enter is the first candidate method whose name contains
// "Enter" and N (likewise Execute and Exit); candidates are the holder's own
// methods in declaration order, then its bases'. A state without an Execute
// method is not registered. The match per holder type is cached for the run.
#include <cstdint>
#include <map>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/TypeInfo.h"
#include "framework/statemachine/StateMachine.h"

class StateMachineExtensions {
 public:
  class StateMethodCache {
   public:
    struct Methods {
      const engine::MethodInfo* Enter = nullptr;
      const engine::MethodInfo* Execute = nullptr;
      const engine::MethodInfo* Exit = nullptr;
    };
    // By state value, in ascending order of the value read as unsigned.
    std::vector<std::pair<std::int32_t, Methods>> Cache;
  };

  template <engine::NamedEnum T>
  static void AutoRegister(StateMachine<T>& stateMachine, engine::Reflectable& methodHolder) {
    AutoRegister(static_cast<StateMachineCore&>(stateMachine), methodHolder);
  }
  static void AutoRegister(StateMachineCore& stateMachine, engine::Reflectable& methodHolder);

  // The cached binding of the holder's run-time type, built on first use.
  static const StateMethodCache& CacheFor(const engine::EnumTable& states, const engine::Reflectable& methodHolder);
  static std::size_t CachedTypeCount();
};
