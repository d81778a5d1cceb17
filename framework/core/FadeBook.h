#pragma once
// The group fades in flight, one per group object, beside the lists of
// pending fade-ins and fade-outs that fade completions read. A new fade or
// switch of a group first ends the fade before it (its tween stops, its
// completion never runs, its list entry goes), so the latest request for a
// group always wins: an earlier fade-out cannot hide a group that was asked
// to show since, nor an earlier fade-in pull a hidden one back.
#include <unordered_map>
#include <vector>

#include "engine/anim/Tween.h"

class FadeBook {
 public:
  // Ends the group's fade in flight and drops its entry from the list it
  // was in; true when there was one.
  bool Supersede(int id, std::vector<int>& inList, std::vector<int>& outList);
  // A ticket for the next fade, which its completion hands to Forget.
  int NewTicket() { return nextTicket_++; }
  void Track(int id, engine::Tween tween, bool fadeIn, int ticket);
  // A fade completed: forget it when it is still the one in flight.
  void Forget(int id, int ticket);
  void Clear() { flying_.clear(); }

  // Removes the first occurrence of id; false when there is none.
  static bool RemoveFirst(std::vector<int>& list, int id);
  static bool Contains(const std::vector<int>& list, int id);

 private:
  struct Flight {
    engine::Tween tween;
    bool fadeIn = false;
    int ticket = 0;
  };
  std::unordered_map<int, Flight> flying_;
  int nextTicket_ = 1;
};
