#pragma once
// A weighted draw: each element is drawn with a chance of its weight over the
// sum of all weights, from the engine's shared random generator.
#include <cstdint>
#include <vector>

class Lottery {
 public:
  struct Element {
    std::int32_t Index = 0;   // what Evaluate returns when this element is drawn
    std::int32_t Expect = 0;  // its weight
    Element() = default;
    Element(std::int32_t id, std::int32_t expect) : Index(id), Expect(expect) {}
  };

  Lottery() = default;

  const std::vector<Element>& Elements() const { return elements_; }

  void Add(std::int32_t index, std::int32_t expect);
  // Removes the element at list position index; fails with std::out_of_range outside the list.
  void Remove(std::int32_t index);
  void Clear();
  // The Index of the drawn element; 0 for an empty lottery, the first
  // element's when every weight is 0.
  std::int32_t Evaluate() const;

 protected:
  void Elements(std::vector<Element> elements) { elements_ = std::move(elements); }

 private:
  std::vector<Element> elements_;
};
