/*
 * Keeps one flight per group id in a map, while the pending lists belong to the caller. Track
 * overwrites the entry, and the ticket tells an old completion from the current fade.
 */
#include "framework/core/FadeBook.h"

#include <algorithm>

bool FadeBook::RemoveFirst(std::vector<int>& list, int id) {
  auto it = std::find(list.begin(), list.end(), id);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

bool FadeBook::Contains(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

bool FadeBook::Supersede(int id, std::vector<int>& inList, std::vector<int>& outList) {
  auto it = flying_.find(id);
  if (it == flying_.end()) return false;
  Flight f = it->second;
  flying_.erase(it);
  // An inactive tween leaves both lists untouched.
  if (!f.tween.IsActive()) return false;
  f.tween.Kill();
  RemoveFirst(f.fadeIn ? inList : outList, id);
  return true;
}

void FadeBook::Track(int id, engine::Tween tween, bool fadeIn, int ticket) {
  flying_[id] = {std::move(tween), fadeIn, ticket};
}

void FadeBook::Forget(int id, int ticket) {
  auto it = flying_.find(id);
  // Once ticket 2 has replaced ticket 1, Forget(id, 1) changes nothing.
  if (it != flying_.end() && it->second.ticket == ticket) flying_.erase(it);
}
