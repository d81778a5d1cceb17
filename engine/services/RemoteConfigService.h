#pragma once
// The remote configuration service: an environment, anonymous sign-in, a
// fetch of text values that ends in a fetch-completed event.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/core/Reflectable.h"
#include "engine/services/ServiceTask.h"

namespace engine {

TW_ENUM(ConfigRequestStatus, None, Failed, Success, Pending)
// Where an answer came from: the built-in defaults, the device's cache, the service.
TW_ENUM(ConfigOrigin, Default, Cached, Remote)

struct ConfigResponse {
  ConfigRequestStatus requestStatus = ConfigRequestStatus::None;
  ConfigOrigin requestOrigin = ConfigOrigin::Default;
  std::map<std::string, std::string> headers;
  std::string body;
};

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;

  // The environment to read from. A setting of the deployment; never logged.
  virtual void SetEnvironmentID(std::string_view environmentId) = 0;
  virtual bool IsInternetReachable() const = 0;
  // Initialises the game-services core.
  virtual ServiceCall InitializeAsync() = 0;
  virtual bool IsSignedIn() const = 0;
  virtual ServiceCall SignInAnonymouslyAsync() = 0;

  // Asks for the configuration; FetchCompleted is raised on the main thread
  // in a later frame. The attributes are records with TW_FIELDs (they may have none).
  virtual void FetchConfigs(const Reflectable& userAttributes, const Reflectable& appAttributes) = 0;
  Event<const ConfigResponse&> FetchCompleted;

  // Values of the last successful answer.
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
  virtual std::string AssignmentId() const = 0;
  virtual std::string ConfigType() const = 0;
};

}  // namespace engine
