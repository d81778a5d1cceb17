/*
 * Loads the master data through coroutines that share one report. The synchronous phase fills the
 * record tables and caches, then two label loads run one after the other, each yielding until its
 * handle is done and releasing it at the end. A missing record set ends the run before either
 * label load starts.
 */
#include "masterdata/id/IDExtensionsLoad.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "masterdata/id/AnyID.h"
#include "masterdata/id/IValsetIDSO.h"
#include "masterdata/id/IValsetIDSOOwner.h"
#include "masterdata/id/ResourceRecords.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/PersonID.h"
#include "masterdata/ids/PictureID.h"
#include "masterdata/ids/SongID.h"
#include "masterdata/settings/ISO.h"

namespace ID::IDExtensions {

engine::Routine Load(bool isUseOriginalIDSO, std::function<void()> act, std::shared_ptr<MasterDataReport> report) {
  // The code below dereferences the report without a test, so one is made when the caller passes
  // none. The phases themselves accept null.
  if (!report) report = std::make_shared<MasterDataReport>();
  if (!MiscInitialize(report.get())) {
    engine::Log::Error(report->Summary() + "; the start-up cannot go on");
    co_return;
  }
  // Each phase takes the report by shared pointer, so it stays alive while a routine is suspended,
  // even if the caller drops its own.
  co_yield LoadValsetID(isUseOriginalIDSO, report);
  co_yield LoadSO(report);
  // Set before act runs, so act already sees a finished report.
  report->finished = true;
  engine::Log::Info(report->Summary());
  if (act) act();
}

bool MiscInitialize(MasterDataReport* report) {
  std::optional<ResourceRecords::InstallResult> installed = ResourceRecords::LoadResources();
  // Written before the early return, so a caller can tell that the record set was the cause. The
  // counts below are then left as they were.
  if (report) report->recordSetFound = installed.has_value();
  if (!installed) return false;
  SongID::MakeDisplayList();
  ActorID::MakeConstructorCaches();
  PictureID::MakeConstructorCaches(true);
  PersonID::MakeConstructorCaches();
  if (report) {
    report->tablesInstalled = installed->installed;
    // Missing single tables do not fail this phase: they are only counted, and the result is still
    // true.
    report->tablesMissing = installed->missing;
    report->displaySongs = static_cast<int>(SongID::DisplayList().size());
  }
  return true;
}

engine::Routine LoadValsetID(bool isUseOriginal, std::shared_ptr<MasterDataReport> report) {
  auto handle = engine::Assets::LoadLabelAsync<engine::Asset>("ValsetIDSO");
  while (!handle.IsDone()) co_yield nullptr;
  for (const std::shared_ptr<engine::Asset>& asset : handle.Result()) {
    auto idso = std::dynamic_pointer_cast<IValsetIDSO>(asset);
    if (!idso) continue;
    // The 0 is a placeholder to get a value of the right type; the asset's own number replaces it
    // on the next line.
    AnyID owner = idso->IDType().Create(0);
    owner.IntValue(idso->IntValue());
    const auto* ops = owner.Ops<iface::IValsetIDSOOwner>();
    if (!ops) {
      engine::Log::Warning(asset->Name() + ": " + idso->IDType().FullName() + " keeps no per-value assets; skipped");
      continue;
    }
    // The call goes through the type's function table, which rebuilds the typed value from the
    // number, so this loop needs no knowledge of the concrete ID type.
    ops->SetRecord(owner.IntValue(), idso, isUseOriginal);
    if (report) ++report->valsetAssets;
  }
  // The owners hold copies (or, with isUseOriginal, the assets themselves).
  handle.Release();
}

engine::Routine LoadSO(std::shared_ptr<MasterDataReport> report) {
  auto handle = engine::Assets::LoadLabelAsync<engine::Asset>("SO");
  while (!handle.IsDone()) co_yield nullptr;
  const std::vector<std::shared_ptr<engine::Asset>> list = handle.Result();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::shared_ptr<engine::Asset>& asset = list[i];
    if (auto* iso = dynamic_cast<SO::ISO*>(asset.get())) {
      // iso is only a raw view of the object, so the owning pointer is passed along with it.
      iso->Initialize(asset);
      if (report) ++report->settingsAssets;
    } else {
      // Not a settings asset: nothing may install it as one.
      engine::Log::Info("SO Instance Missing. " + asset->Address() + " is skipped.");
      if (report) ++report->settingsSkipped;
    }
  }
  handle.Release();
}

engine::Routine LoadID() {
  auto handle = engine::Assets::LoadLabelAsync<engine::Asset>("ID");
  while (!handle.IsDone()) co_yield nullptr;
  // The tables of this layout would go to an ID type's static Initialize;
  // no ID type has one, so the delivered assets find no taker.
  handle.Release();
  MiscInitialize();
}

}  // namespace ID::IDExtensions
