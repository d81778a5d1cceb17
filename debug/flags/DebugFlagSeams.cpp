/*
 * Fills the debug seams of the save, flow, scenes and story layers from DebugUtil.
 */
#include "debug/flags/DebugFlagSeams.h"

#include "debug/flags/DebugUtil.h"
#include "flow/FlowDebugFlags.h"
#include "save/SaveDebugFlags.h"
#include "scenes/common/ScenesDebugFlags.h"
#include "story/StoryDebugFlags.h"

void DebugFlagSeams::Install() {
  UserDatas::SaveDebugFlags::IsPutTpLog = DebugUtil::IsPutTpLog();
  UserDatas::SaveDebugFlags::IsPutUnlockLog = DebugUtil::IsPutUnlockLog();
  UserDatas::SaveDebugFlags::IsAutoSupplyTP = DebugUtil::IsAutoSupplyTP();
  FlowDebugFlags::DisplayLoadingLog = DebugUtil::IsDisplayLoadingLog();
  // This seam and EventModeReader take function addresses, so they are evaluated when called; the
  // others keep the value read during Install.
  ScenesDebugFlags::GetBoolReader = &DebugUtil::GetBool;
  ScenesDebugFlags::IsAutoSupplyExpItem = DebugUtil::IsAutoSupplyExpItem();
  ScenesDebugFlags::EventModeReader = &DebugUtil::IsEventMode;
  StoryDebugFlags::AutoCompOrdeal = DebugUtil::IsAutoCompOrdeal();
}
