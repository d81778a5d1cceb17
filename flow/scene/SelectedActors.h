#pragma once
// The player's chosen main character and partner, as the flow reads them
// (the save layer's actor record). The save layer installs the lookup once
// its records are in; until then the record's defaults answer.
#include <functional>

#include "masterdata/ids/ActorID.h"

class SelectedActors {
 public:
  SelectedActors() = delete;
  static ID::ActorID MainID();
  static ID::ActorID PartnerID();

  static inline std::function<ID::ActorID()> MainLookup;
  static inline std::function<ID::ActorID()> PartnerLookup;
};
