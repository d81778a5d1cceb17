#pragma once
// The account service behind cloud sync: e-mail and password accounts,
// verification and password-reset mails, e-mail and password changes, backup
// upload and download, sign-out, account deletion and the account state.
//
// Every call answers through a ServiceTask on the main thread in a later
// frame. Passwords are handed over for the one call and never kept by callers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/ServiceTask.h"

namespace engine {

// One file of the player's save data, by its path in the user data folder.
struct BackupFile {
  std::string path;
  std::string bytes;
};

struct BackupData {
  std::vector<BackupFile> files;
};

// What the service holds as the account's backup.
struct BackupInfo {
  bool exists = false;
  std::string terminal;     // which device uploaded it, as the uploader named it
  std::int64_t updatedAt = 0;  // seconds since 1970 (UTC)
  std::string digest;       // SHA-256 over the files, to compare with the local data
};

struct AccountState {
  bool signedIn = false;
  std::string userId;
  std::string email;
  bool emailVerified = false;
  BackupInfo backup;
};

class AccountService {
 public:
  virtual ~AccountService() = default;

  virtual ServiceTask<AccountState> FetchState() = 0;
  virtual ServiceCall SignIn(std::string_view email, std::string_view password) = 0;
  // Creates the account and signs in to it.
  virtual ServiceCall SignUp(std::string_view email, std::string_view password) = 0;
  virtual ServiceCall SendVerificationMail() = 0;
  // Whether the signed-in account's address is verified.
  virtual ServiceTask<bool> CheckVerified() = 0;
  virtual ServiceCall SendPasswordResetMail(std::string_view email) = 0;
  virtual ServiceCall ChangeEmail(std::string_view newEmail) = 0;
  virtual ServiceCall ChangePassword(std::string_view newPassword) = 0;
  virtual ServiceCall Upload(BackupData data, std::string_view terminal) = 0;
  virtual ServiceTask<BackupData> Download() = 0;
  virtual ServiceCall SignOut() = 0;
  virtual ServiceCall DeleteUser() = 0;

  // The digest BackupInfo carries, for comparing local files with a backup.
  static std::string Digest(const BackupData& data);
};

}  // namespace engine
