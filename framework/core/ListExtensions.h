#pragma once
// A list used as a stack whose top is index 0 (undo and redo lists keep this order).
#include <stdexcept>
#include <utility>
#include <vector>

class ListExtensions {
 public:
  ListExtensions() = delete;

  template <class T, class U>
  static void Push(std::vector<T>& self, U&& item) {
    self.insert(self.begin(), std::forward<U>(item));
  }
  // Fails with std::out_of_range on an empty list.
  template <class T>
  static T Pop(std::vector<T>& self) {
    if (self.empty()) throw std::out_of_range("Pop: the list is empty");
    T top = std::move(self.front());
    self.erase(self.begin());
    return top;
  }
  template <class T>
  static T& Peek(std::vector<T>& self) {
    if (self.empty()) throw std::out_of_range("Peek: the list is empty");
    return self.front();
  }
};
