#pragma once
// Social posts written to "Outbox/Posts/" in the user data folder: each post
// is "NNNN.txt" (its text) and, with a picture, "NNNN.png". Sign-in connects a
// local account at once; the connection is remembered in the preferences
// ("SocialPost/UserID", "SocialPost/UserName"). No password or token is kept.
#include "engine/services/SocialPostService.h"

namespace engine {

class LocalSocialPost : public SocialPostService {
 public:
  static constexpr std::string_view kOutbox = "Outbox/Posts";
  static constexpr const char* kUserIdKey = "SocialPost/UserID";
  static constexpr const char* kUserNameKey = "SocialPost/UserName";

  // userName: the name the local account shows.
  explicit LocalSocialPost(std::string userName = "Player");

  ServiceTask<SocialAccount> RestoreSession() override;
  ServiceTask<SocialAccount> SignIn() override;
  ServiceCall Post(std::string_view text, std::string png) override;
  ServiceCall SignOut() override;

 private:
  std::string userName_;
};

}  // namespace engine
