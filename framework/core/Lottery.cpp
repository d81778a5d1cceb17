/*
 * Keeps weighted elements in a list and picks one by subtracting their weights in turn from a
 * random draw.
 */
#include "framework/core/Lottery.h"

#include <stdexcept>
#include <string>

#include "engine/core/Random.h"

void Lottery::Add(std::int32_t index, std::int32_t expect) { elements_.emplace_back(index, expect); }

void Lottery::Remove(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= elements_.size())
    throw std::out_of_range("Lottery::Remove: no element at position " + std::to_string(index));
  elements_.erase(elements_.begin() + index);
}

void Lottery::Clear() { elements_.clear(); }

std::int32_t Lottery::Evaluate() const {
  if (elements_.empty()) return 0;
  // The sum wraps as 32-bit integers do.
  std::uint32_t sum = 0;
  for (const Element& e : elements_) sum += static_cast<std::uint32_t>(e.Expect);
  auto total = static_cast<std::int32_t>(sum);
  std::int64_t a = engine::Random::Range(0, total);
  for (const Element& e : elements_) {
    // With weights 2 and 3, a draw of 1 falls to -1 at the first element and picks it; a draw of 2
    // reaches 0 there and picks the second.
    a -= e.Expect;
    if (a < 0) return e.Index;
  }
  return elements_.front().Index;
}
