#pragma once
// The callback list of a UI control (a button's click, a toggle's change).
// Listeners run in the order they were added. A copy of a control starts
// with no listeners: they belong to the code that added them.
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = Delegate<void(Args...)>;

  UIEvent() = default;
  UIEvent(const UIEvent&) {}
  UIEvent& operator=(const UIEvent&) { return *this; }

  void AddListener(Listener l) {
    if (l) listeners_.push_back(std::move(l));
  }
  // Removes the last listener equal to l.
  void RemoveListener(const Listener& l) {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
      if (*it == l) {
        listeners_.erase(std::next(it).base());
        return;
      }
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int GetListenerCount() const { return static_cast<int>(listeners_.size()); }
  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& l : copy) l(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
