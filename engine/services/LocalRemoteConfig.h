#pragma once
// Remote configuration answered from a file in the user data folder.
//
// "RemoteConfig.json" holds one JSON object of keys and values. A fetch that
// finds it answers Success from Remote with the file as its body; a missing
// or unreadable file answers Failed. Sign-in is anonymous and always succeeds.
#include <map>
#include <memory>
#include <string>

#include "engine/services/RemoteConfigService.h"

namespace engine {

class LocalRemoteConfig : public RemoteConfigService {
 public:
  static constexpr std::string_view kAnswerFile = "RemoteConfig.json";

  LocalRemoteConfig() = default;
  LocalRemoteConfig(const LocalRemoteConfig&) = delete;
  LocalRemoteConfig& operator=(const LocalRemoteConfig&) = delete;

  void SetEnvironmentID(std::string_view environmentId) override;
  bool IsInternetReachable() const override { return true; }
  ServiceCall InitializeAsync() override;
  bool IsSignedIn() const override { return *signedIn_; }
  ServiceCall SignInAnonymouslyAsync() override;
  void FetchConfigs(const Reflectable& userAttributes, const Reflectable& appAttributes) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
  std::string AssignmentId() const override { return assignmentId_; }
  std::string ConfigType() const override { return "settings"; }

 private:
  ConfigResponse Answer();
  std::string environmentId_;
  std::shared_ptr<bool> signedIn_ = std::make_shared<bool>(false);
  std::map<std::string, std::string, std::less<>> values_;
  std::string assignmentId_;
  // Lets a fetch that completes after this provider was replaced do nothing.
  std::shared_ptr<LocalRemoteConfig*> self_ = std::make_shared<LocalRemoteConfig*>(this);
};

}  // namespace engine
