/*
 * Binds a holder's methods to state names once per run-time type, then turns the binding into
 * entries of a machine's state table. AutoRegister gets the binding from CacheFor, wraps the
 * methods found in closures over the holder and adds them with AddState. CacheFor sorts the
 * states, refuses duplicate values and runs Match three times for each state. The cache holds
 * method infos but no holder, so holders of one type share it. The closures keep a raw holder
 * pointer, so the holder must outlive their use.
 */
#include "framework/statemachine/StateMachineExtensions.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"

namespace {

// One map for the whole process, built at the first call. Map nodes do not move, so references
// handed out by CacheFor stay valid when other types are added.
std::map<std::type_index, StateMachineExtensions::StateMethodCache>& Chaches() {
  static std::map<std::type_index, StateMachineExtensions::StateMethodCache> caches;
  return caches;
}

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// For "Enter" and "Idle" this accepts "EnterIdle" and "Enter_Idle", but not "OnEnterIdle".
bool IsExactName(const std::string& name, const std::string& kind, const std::string& state) {
  return name == kind + state || name == kind + "_" + state;
}

// The first candidate containing both words. When that is not the method
// named after the state but a later one is (ExecuteStartIdle before
// ExecuteIdle), the rule binds the wrong one: report it.
const engine::MethodInfo* Match(const std::vector<const engine::MethodInfo*>& candidates, const std::string& kind,
                                const std::string& state, const std::string& holderName) {
  const engine::MethodInfo* found = nullptr;
  for (auto* m : candidates) {
    if (!Contains(m->name, kind) || !Contains(m->name, state)) continue;
    if (!found) {
      found = m;
      // An exact first hit ends the search. Otherwise the loop goes on only to look for an exact
      // name to warn about; found itself no longer changes.
      if (IsExactName(m->name, kind, state)) break;
    } else if (IsExactName(m->name, kind, state)) {
      engine::Log::Warning("State " + state + " of " + holderName + ": `" + found->name + "` is bound as " + kind +
                           ", so `" + m->name + "` is never called");
      break;
    }
  }
  return found;
}

}  // namespace

void StateMachineExtensions::AutoRegister(StateMachineCore& stateMachine, engine::Reflectable& methodHolder) {
  const StateMethodCache& cache = CacheFor(stateMachine.states_, methodHolder);
  engine::Reflectable* holder = &methodHolder;
  for (auto& [value, m] : cache.Cache) {
    engine::Action enter, exit;
    if (m.Enter) enter = engine::Action([holder, mi = m.Enter] { mi->Invoke(*holder); });
    if (m.Exit) exit = engine::Action([holder, mi = m.Exit] { mi->Invoke(*holder); });
    // Without Execute the state is skipped, even when Enter or Exit was found.
    if (!m.Execute) continue;
    if (m.Execute->returnsRoutine) {
      StateMachineCore::UpdateCoroutine routine = [holder, mi = m.Execute] { return mi->InvokeRoutine(*holder); };
      stateMachine.AddState(value, StateMachineCore::StateInfo(enter, std::move(routine), exit));
    } else {
      stateMachine.AddState(
          value, StateMachineCore::StateInfo(enter, engine::Action([holder, mi = m.Execute] { mi->Invoke(*holder); }),
                                             exit));
    }
  }
}

const StateMachineExtensions::StateMethodCache& StateMachineExtensions::CacheFor(
    const engine::EnumTable& states, const engine::Reflectable& methodHolder) {
  auto key = std::type_index(typeid(methodHolder));
  auto& caches = Chaches();
  // The key is the holder type alone: a hit returns without reading states, so the table passed at
  // the first call fixes the binding.
  if (auto it = caches.find(key); it != caches.end()) return it->second;

  StateMethodCache cache;
  std::vector<engine::EnumTable::Entry> entries = states.Entries();
  // Read as unsigned, -1 becomes 4294967295 and sorts after 0 and 1.
  std::stable_sort(entries.begin(), entries.end(), [](auto& a, auto& b) {
    return static_cast<std::uint32_t>(a.value) < static_cast<std::uint32_t>(b.value);
  });
  // Sorting has put equal values side by side, so comparing neighbours finds any duplicate. The
  // throw comes before the cache is stored.
  for (size_t i = 1; i < entries.size(); ++i)
    if (entries[i].value == entries[i - 1].value)
      throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                      std::to_string(entries[i].value));

  const std::string holderName = engine::DemangledName(typeid(methodHolder));
  auto candidates = methodHolder.GetTypeInfo().CandidateMethods();
  for (auto& e : entries) {
    StateMethodCache::Methods m;
    m.Enter = Match(candidates, "Enter", e.name, holderName);
    m.Execute = Match(candidates, "Execute", e.name, holderName);
    m.Exit = Match(candidates, "Exit", e.name, holderName);
    if (!m.Execute) engine::Log::Info("`Execute" + e.name + "()` method is not found in `methodHolder` in " + holderName);
    cache.Cache.emplace_back(e.value, m);
  }
  return caches.emplace(key, std::move(cache)).first->second;
}

std::size_t StateMachineExtensions::CachedTypeCount() { return Chaches().size(); }
