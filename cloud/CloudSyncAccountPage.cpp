/*
 * Starts the upload of the collected local save data, passing this device's model along.
 */
#include "cloud/CloudSyncAccountPage.h"

#include "engine/services/DeviceInfo.h"
#include "cloud/LocalBackup.h"

namespace CloudSync {

engine::ServiceCall RequestUpload() {
  return Account().Upload(LocalBackup::Collect(), engine::DeviceInfo::Current().deviceModel);
}

}  // namespace CloudSync
