/*
 * Starts the account upload of the collected local backup, passing the device's model along.
 */
#include "save/cloud/CloudSyncAccountPage.h"

#include "engine/services/DeviceInfo.h"
#include "save/cloud/LocalBackup.h"

namespace CloudSync {

engine::ServiceCall RequestUpload() {
  return Account().Upload(LocalBackup::Collect(), engine::DeviceInfo::Current().deviceModel);
}

}  // namespace CloudSync
