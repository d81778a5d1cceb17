/*
 * Serves configuration values from a local JSON file while keeping the asynchronous shape of a
 * remote service. The calls queue their work for the next frame; a fetch reads the file there,
 * replaces the values and raises FetchCompleted. GetString then reads what the last successful
 * fetch left.
 */
#include "engine/services/LocalRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/JsonWrite.h"
#include "engine/core/Log.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/UserDataFolder.h"

namespace engine {
using nlohmann::json;

void LocalRemoteConfig::SetEnvironmentID(std::string_view environmentId) { environmentId_ = environmentId; }

ServiceCall LocalRemoteConfig::InitializeAsync() {
  // There is nothing to set up; the empty work just completes the task in the next frame.
  return RunNextFrame<std::monostate>([] {});
}

ServiceCall LocalRemoteConfig::SignInAnonymouslyAsync() {
  // Captures the shared flag instead of this, so the work can still run after the provider is
  // destroyed.
  return RunNextFrame<std::monostate>([signedIn = signedIn_] { *signedIn = true; });
}

void LocalRemoteConfig::FetchConfigs(const Reflectable&, const Reflectable&) {
  // self_ dies with the provider, so the lock fails once it is gone. Holding the lock keeps the
  // pointer cell alive, not the provider itself.
  std::weak_ptr<LocalRemoteConfig*> self = self_;
  MainThreadQueue::Get().Post([self] {
    auto alive = self.lock();
    if (!alive) return;
    LocalRemoteConfig& me = **alive;
    ConfigResponse response = me.Answer();
    me.FetchCompleted.Invoke(response);
  });
}

ConfigResponse LocalRemoteConfig::Answer() {
  ConfigResponse response;
  // Set before reading, so failed answers also name Remote as their origin.
  response.requestOrigin = ConfigOrigin::Remote;
  auto path = UserDataFolder::Path() / kAnswerFile;
  try {
    std::optional<std::string> text = FileSystem::ReadAll(path);
    if (!text) {
      Log::Info("remote configuration: no answer file " + std::string(kAnswerFile));
      response.requestStatus = ConfigRequestStatus::Failed;
      return response;
    }
    json answer = ParseJson(*text);
    if (!answer.is_object()) throw std::runtime_error("not an object of keys");
    // Reached after the text has parsed as an object: a failed fetch keeps the earlier values, and
    // a successful one drops keys no longer in the file.
    values_.clear();
    for (auto& [key, value] : answer.items())
      if (value.is_string()) values_[key] = value.get<std::string>();
      else values_[key] = DumpJson(value);
    assignmentId_ = "local";
    response.requestStatus = ConfigRequestStatus::Success;
    response.headers["Content-Type"] = "application/json";
    response.body = *text;
  } catch (const JsonReadError& e) {
    // The parser's message quotes the text it read; the values must not reach the log.
    Log::Error("remote configuration: answer file " + std::string(kAnswerFile) + " is broken at byte " +
               std::to_string(e.byte()));
    response.requestStatus = ConfigRequestStatus::Failed;
  } catch (const std::exception& e) {
    Log::Error(std::string("remote configuration: answer file ") + std::string(kAnswerFile) + " cannot be read: " + e.what());
    response.requestStatus = ConfigRequestStatus::Failed;
  }
  return response;
}

std::string LocalRemoteConfig::GetString(std::string_view key, std::string_view defaultValue) const {
  // The map's std::less<> lets find take the string_view without building a string. A key stored
  // with empty text returns that text, not the default.
  auto it = values_.find(key);
  return it == values_.end() ? std::string(defaultValue) : it->second;
}

}  // namespace engine
