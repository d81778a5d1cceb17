#pragma once
// ID.IDExtensions.Load: the master-data start-up load. One routine puts all
// master data in place before any scene but the root one runs: the record
// tables, the song display list and the constructor caches (synchronously, in
// its first step), then the per-value assets of the label "ValsetIDSO", then
// the settings assets of the label "SO".
//
//   auto report = std::make_shared<ID::MasterDataReport>();
//   co_yield ID::IDExtensions::Load(false, {}, report);
//   if (!report->Succeeded()) ...   // no record set: the game must not go on
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "masterdata/id/MasterDataReport.h"

namespace ID::IDExtensions {

// The whole load. act (may be empty) runs once, after the settings assets are
// installed. When the record set is missing the routine stops after its first
// step: nothing else is loaded and act does not run; the report says so.
engine::Routine Load(bool isUseOriginalIDSO, std::function<void()> act,
                     std::shared_ptr<MasterDataReport> report = nullptr);

// The synchronous first phase: the record set, the song display list and the
// constructor caches. False when the record set is missing (then nothing
// else is done).
bool MiscInitialize(MasterDataReport* report = nullptr);

// The per-value assets: every asset of the label "ValsetIDSO" that is one is
// handed to the value it names (a run-time copy unless isUseOriginal).
engine::Routine LoadValsetID(bool isUseOriginal, std::shared_ptr<MasterDataReport> report = nullptr);

// The settings assets: every asset of the label "SO" installs a run-time copy
// of itself as its class's settings object; any other asset there is logged
// as "SO Instance Missing." and skipped.
engine::Routine LoadSO(std::shared_ptr<MasterDataReport> report = nullptr);

// The older layout in which each table was an asset of the label "ID": the
// assets are matched to the ID types by name (no type takes one any more),
// then MiscInitialize runs. Load does not use it.
engine::Routine LoadID();

}  // namespace ID::IDExtensions
