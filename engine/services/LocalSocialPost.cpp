/*
 * Simulates a social network on disk: the connected account lives in the preferences and posts
 * become numbered files in an outbox. The methods queue their work with RunNextFrame, so errors
 * thrown inside it fail the returned task instead of reaching the caller. Post needs a connected
 * account, which SignIn stores and SignOut removes.
 */
#include "engine/services/LocalSocialPost.h"

#include <cstdio>

#include "engine/services/MainThreadQueue.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/StorageErrors.h"
#include "engine/storage/UserDataFolder.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

SocialAccount Connected() {
  return {Preferences::GetString(LocalSocialPost::kUserIdKey), Preferences::GetString(LocalSocialPost::kUserNameKey)};
}

}  // namespace

LocalSocialPost::LocalSocialPost(std::string userName) : userName_(std::move(userName)) {}

ServiceTask<SocialAccount> LocalSocialPost::RestoreSession() {
  return RunNextFrame<SocialAccount>([] { return Connected(); });
}

ServiceTask<SocialAccount> LocalSocialPost::SignIn() {
  // The name is copied into the work, which therefore does not depend on this object still
  // existing.
  return RunNextFrame<SocialAccount>([name = userName_] {
    SocialAccount account{"local", name};
    Preferences::SetString(kUserIdKey, account.userId);
    Preferences::SetString(kUserNameKey, account.userName);
    return account;
  });
}

ServiceCall LocalSocialPost::SignOut() {
  return RunNextFrame<std::monostate>([] {
    Preferences::DeleteKey(kUserIdKey);
    Preferences::DeleteKey(kUserNameKey);
  });
}

ServiceCall LocalSocialPost::Post(std::string_view text, std::string png) {
  // The text is copied because the caller's view may be gone by the next frame.
  return RunNextFrame<std::monostate>([text = std::string(text), png = std::move(png)] {
    if (Connected().IsEmpty()) throw ServiceException(ServiceErrorCode::NotSignedIn, "no account is connected");
    if (text.empty() && png.empty()) throw ServiceException(ServiceErrorCode::InvalidArgument, "nothing to post");
    // Compares the first eight bytes; a shorter picture compares as different and is refused too.
    if (!png.empty() && png.compare(0, kPngSignature.size(), kPngSignature) != 0)
      throw ServiceException(ServiceErrorCode::InvalidArgument, "the picture is not a PNG");

    fs::path folder = UserDataFolder::Path() / kOutbox;
    std::error_code ec;
    fs::create_directories(folder, ec);
    int n = 1;
    char stem[16];
    // Takes the lowest number without a text file: with 0001.txt and 0002.txt present the stem
    // becomes "0003". A picture left without its text does not reserve its number.
    do {
      std::snprintf(stem, sizeof stem, "%04d", n++);
    } while (fs::exists(folder / (std::string(stem) + ".txt"), ec));
    try {
      // The picture first: a text file marks a finished post.
      if (!png.empty()) FileSystem::WriteAtomically(folder / (std::string(stem) + ".png"), png);
      FileSystem::WriteAtomically(folder / (std::string(stem) + ".txt"), text);
    } catch (const StorageException& e) {
      // Translated so that the task fails with Storage; RunNextFrame would otherwise report
      // Internal.
      throw ServiceException(ServiceErrorCode::Storage, e.what());
    }
  });
}

}  // namespace engine
