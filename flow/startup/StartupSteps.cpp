/*
 * Guards each installed callback, because calling an empty std::function throws.
 */
#include "flow/startup/StartupSteps.h"

namespace {

// The coroutine keeps only the reference, so step must outlive it; the callers pass static
// members, which do.
engine::Routine Run(const std::function<engine::Routine()>& step) {
  if (step) co_yield step();
}

}  // namespace

engine::Routine StartupSteps::RunMasterDataLoad(bool isUseOriginalIDSO) {
  // Run takes steps without arguments, so this one makes its own check.
  if (MasterDataLoad) co_yield MasterDataLoad(isUseOriginalIDSO);
}
engine::Routine StartupSteps::RunSoundInitialize() { return Run(SoundInitialize); }
engine::Routine StartupSteps::RunUserDataLoad() { return Run(UserDataLoad); }
engine::Routine StartupSteps::RunUserDataReload() { return Run(UserDataReload); }
void StartupSteps::RunSendApplicationLanch() {
  if (SendApplicationLanch) SendApplicationLanch();
}
void StartupSteps::RunCalculateRatings() {
  if (CalculateRatings) CalculateRatings();
}

void StartupSteps::Reset() {
  MasterDataLoad = {};
  SoundInitialize = {};
  UserDataLoad = {};
  UserDataReload = {};
  SendApplicationLanch = {};
  CalculateRatings = {};
}
