#pragma once
// What the analytics launch event tells about the device.
//
// The device's name and unique identifier are never given in clear: both are
// salted SHA-256 hashes, with a random salt made once per user data folder
// (kept in the preferences), so they stay stable for one install and cannot
// be matched across installs.
#include <string>

namespace engine {

struct DeviceInfo {
  std::string deviceModel;
  std::string deviceName;  // salted hash
  std::string deviceType;
  std::string operatingSystem;
  std::string processorType;
  int systemMemorySize = 0;  // megabytes
  std::string deviceUniqueIdentifier;  // salted hash
  std::string graphicsDeviceName;

  static constexpr const char* kSaltKey = "DeviceInfo/Salt";
  static DeviceInfo Current();
};

}  // namespace engine
