#pragma once
// The social post service: a connected account, and posts of a text with an
// optional picture.
#include <string>
#include <string_view>

#include "engine/services/ServiceTask.h"

namespace engine {

struct SocialAccount {
  std::string userId;
  std::string userName;
  bool IsEmpty() const { return userId.empty(); }
};

class SocialPostService {
 public:
  virtual ~SocialPostService() = default;
  // The account connected before, or an empty one.
  virtual ServiceTask<SocialAccount> RestoreSession() = 0;
  virtual ServiceTask<SocialAccount> SignIn() = 0;
  // Posts text with a PNG picture (no picture when png is empty). Needs a connected account.
  virtual ServiceCall Post(std::string_view text, std::string png) = 0;
  // Forgets the connected account and whatever the provider keeps for it.
  virtual ServiceCall SignOut() = 0;
};

}  // namespace engine
