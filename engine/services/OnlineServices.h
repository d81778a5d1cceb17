#pragma once
// The providers of the online services for the current runtime.
//
// Each service is reached through its interface; the local provider is made
// on first use and a real one replaces it with the setter, without any change
// to the callers.
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/services/AccountService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/services/SocialPostService.h"

namespace engine {

class OnlineServices : public RuntimeService {
 public:
  explicit OnlineServices(Runtime& runtime);
  ~OnlineServices() override;

  // The services of the current runtime; InvalidOperationException without one.
  static OnlineServices& Get();

  RemoteConfigService& RemoteConfig();
  AnalyticsService& Analytics();
  AccountService& Account();
  SocialPostService& SocialPost();

  void SetRemoteConfig(std::unique_ptr<RemoteConfigService> provider) { remoteConfig_ = std::move(provider); }
  void SetAnalytics(std::unique_ptr<AnalyticsService> provider) { analytics_ = std::move(provider); }
  void SetAccount(std::unique_ptr<AccountService> provider) { account_ = std::move(provider); }
  void SetSocialPost(std::unique_ptr<SocialPostService> provider) { socialPost_ = std::move(provider); }

 private:
  std::unique_ptr<RemoteConfigService> remoteConfig_;
  std::unique_ptr<AnalyticsService> analytics_;
  std::unique_ptr<AccountService> account_;
  std::unique_ptr<SocialPostService> socialPost_;
};

}  // namespace engine
