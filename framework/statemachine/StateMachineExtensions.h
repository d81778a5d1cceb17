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
    const StateMethodCache& cache = CacheFor(engine::EnumTableOf<T>(), methodHolder);
    engine::Reflectable* holder = &methodHolder;
    for (auto& [value, m] : cache.Cache) {
      engine::Action enter, exit;
      if (m.Enter) enter = engine::Action([holder, mi = m.Enter] { mi->invoke(*holder); });
      if (m.Exit) exit = engine::Action([holder, mi = m.Exit] { mi->invoke(*holder); });
      if (!m.Execute) continue;
      if (m.Execute->returnsRoutine) {
        stateMachine.RegisterCoroutine(
            static_cast<T>(value), [holder, mi = m.Execute] { return mi->invokeRoutine(*holder); }, enter, exit);
      } else {
        stateMachine.Register(static_cast<T>(value), enter,
                              engine::Action([holder, mi = m.Execute] { mi->invoke(*holder); }), exit);
      }
    }
  }

  // The cached binding of the holder's run-time type, built on first use.
  static const StateMethodCache& CacheFor(const engine::EnumTable& states, const engine::Reflectable& methodHolder);
  static std::size_t CachedTypeCount();
};
