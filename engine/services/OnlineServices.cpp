/*
 * Hands out the online service providers of the current runtime, creating a local one when a slot
 * is empty.
 */
#include "engine/services/OnlineServices.h"

#include "engine/core/Exceptions.h"
#include "engine/services/LocalAccountService.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/LocalSocialPost.h"

namespace engine {

OnlineServices::OnlineServices(Runtime&) {}
OnlineServices::~OnlineServices() = default;

OnlineServices& OnlineServices::Get() {
  Runtime* rt = Runtime::Current();
  if (!rt) throw InvalidOperationException("no runtime is running");
  return rt->Service<OnlineServices>();
}

RemoteConfigService& OnlineServices::RemoteConfig() {
  // Made on first use, so a provider set earlier is kept. Setting null brings the local one back
  // on the next call. The returned reference ends when the provider is replaced, so callers should
  // not hold it across a setter.
  if (!remoteConfig_) remoteConfig_ = std::make_unique<LocalRemoteConfig>();
  return *remoteConfig_;
}

AnalyticsService& OnlineServices::Analytics() {
  if (!analytics_) analytics_ = std::make_unique<LocalAnalytics>();
  return *analytics_;
}

AccountService& OnlineServices::Account() {
  if (!account_) account_ = std::make_unique<LocalAccountService>();
  return *account_;
}

SocialPostService& OnlineServices::SocialPost() {
  if (!socialPost_) socialPost_ = std::make_unique<LocalSocialPost>();
  return *socialPost_;
}

}  // namespace engine
