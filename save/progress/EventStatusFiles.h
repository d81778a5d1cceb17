/*
 * Declares the keyed save set for event records, which adds no members to the base templates that
 * do the work.
 */
#pragma once
// UserDatas.EventStatusFiles: the EventStatus records, one per EventID value.
#include <memory>
#include <string>

#include "framework/core/UDictionary.h"
#include "masterdata/ids/EventID.h"
#include "save/files/KeyedSaveFileIDKeyBase.h"
#include "save/files/SaveFileSO.h"
#include "save/keys/EventStatusKey.h"
#include "save/progress/EventStatus.h"

namespace UserDatas {

// Takes over the base constructors, so it is built just like the UDictionary it derives from.
class EventStatusDictionary : public UDictionary<std::string, std::shared_ptr<EventStatus>> {
 public:
  using UDictionary::UDictionary;
};

// A type of its own per record kind, so Ins() names the event set alone.
class EventStatusFiles : public KeyedSaveFileIDKeyBase<EventStatusFiles, ID::EventID, EventStatus, SaveFileSO<EventStatus>, EventStatusKey, EventStatusDictionary> {};

// Compiled once, in EventStatusFiles.cpp.
extern template class KeyedSaveFileBase<EventStatusFiles, EventStatus, EventStatusKey, SaveFileSO<EventStatus>,
    EventStatusDictionary>;
// Spares each includer from compiling the base's member functions again.
extern template class KeyedSaveFileIDKeyBase<EventStatusFiles, ID::EventID, EventStatus, SaveFileSO<EventStatus>,
    EventStatusKey, EventStatusDictionary>;

}  // namespace UserDatas
