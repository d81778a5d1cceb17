#pragma once
// The account service kept in the user data folder, for machines without a provider.
//
// "Accounts/Accounts.json" lists the accounts: e-mail address, whether it is
// verified, and the password only as a salted, iterated hash (PasswordHash).
// Backups lie under "Accounts/Backups/<user id>/". Mails are written to
// "Outbox/Mail/"; a verification mail counts as followed once it is written,
// since the local mailbox is this machine. Nothing here logs a password or an
// address.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/services/AccountService.h"

namespace engine {

struct LocalAccountOptions {
  // Iterations of new password hashes; stored with each hash, so changing it
  // leaves existing accounts readable.
  int iterations = 100000;
  // Source of salts and user ids (the system's by default; tests seed their own).
  std::function<std::string(std::size_t)> randomBytes;
  // Seconds since 1970 for backup times (the system clock by default).
  std::function<std::int64_t()> now;
};

class LocalAccountService : public AccountService {
 public:
  static constexpr std::string_view kStoreFile = "Accounts/Accounts.json";
  static constexpr std::string_view kBackupFolder = "Accounts/Backups";
  static constexpr std::string_view kMailFolder = "Outbox/Mail";
  static constexpr std::size_t kMinimumPasswordLength = 6;  // UTF-16 code units

  explicit LocalAccountService(LocalAccountOptions options = {});

  ServiceTask<AccountState> FetchState() override;
  ServiceCall SignIn(std::string_view email, std::string_view password) override;
  ServiceCall SignUp(std::string_view email, std::string_view password) override;
  ServiceCall SendVerificationMail() override;
  ServiceTask<bool> CheckVerified() override;
  ServiceCall SendPasswordResetMail(std::string_view email) override;
  ServiceCall ChangeEmail(std::string_view newEmail) override;
  ServiceCall ChangePassword(std::string_view newPassword) override;
  ServiceCall Upload(BackupData data, std::string_view terminal) override;
  ServiceTask<BackupData> Download() override;
  ServiceCall SignOut() override;
  ServiceCall DeleteUser() override;

 private:
  std::shared_ptr<const LocalAccountOptions> options_;
};

}  // namespace engine
