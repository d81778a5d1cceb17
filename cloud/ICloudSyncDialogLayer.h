#pragma once
// What the cloud-sync dialog needs of each of its pages.
#include "engine/core/TypeInfo.h"

namespace CloudSync {

class CloudSyncDialog;

class ICloudSyncDialogLayer {
  TW_INTERFACE(ICloudSyncDialogLayer, "CloudSync.ICloudSyncDialogLayer")

 public:
  virtual ~ICloudSyncDialogLayer() = default;
  virtual bool IsDone() const = 0;
  // Neither waiting for the player nor ended.
  virtual bool IsProcessing() const = 0;
  virtual void Initialize(CloudSyncDialog* dialog) = 0;
};

}  // namespace CloudSync
