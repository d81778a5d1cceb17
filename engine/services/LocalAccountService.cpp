/*
 * Implements the account service on local files: a JSON store of accounts, a folder of mail text
 * files and a backup folder per account. Each call copies its arguments into a lambda for
 * RunNextFrame, which loads the store afresh, checks it, changes it in memory and saves it whole.
 * Nothing but the options is kept between calls, so a change that is not saved is lost. Failures
 * leave the lambdas as ServiceException, and a throw before SaveStore leaves the stored accounts
 * as they were.
 */
#include "engine/services/LocalAccountService.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/JsonWrite.h"
#include "engine/core/Log.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/PasswordHash.h"
#include "engine/services/SecureRandom.h"
#include "engine/services/Sha256.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/StorageErrors.h"
#include "engine/storage/UserDataFolder.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;
using Options = LocalAccountOptions;
namespace {

[[noreturn]] void Fail(ServiceErrorCode code, const std::string& message) { throw ServiceException(code, message); }

fs::path InData(std::string_view relative) { return UserDataFolder::Path() / relative; }

// "signedIn" holds an account id, or "" when nobody is signed in; "accounts" maps each id to its
// address, verified flag and password record.
json EmptyStore() { return json{{"signedIn", ""}, {"accounts", json::object()}}; }

// A missing file is an empty store, while a read error fails the call, so that a passing disk
// problem is not taken for having no accounts. Content that does not parse or has the wrong shape
// is moved aside first.
json LoadStore() {
  fs::path file = InData(LocalAccountService::kStoreFile);
  std::optional<std::string> text;
  try {
    text = FileSystem::ReadAll(file);
  } catch (const StorageException& e) {
    Fail(ServiceErrorCode::Storage, e.what());
  }
  if (!text) return EmptyStore();
  try {
    json doc = ParseJson(*text);
    if (doc.is_object() && doc.contains("accounts") && doc["accounts"].is_object()) {
      // Repaired here because the callers read this field as a string without checking its type.
      if (!doc.contains("signedIn") || !doc["signedIn"].is_string()) doc["signedIn"] = "";
      return doc;
    }
  } catch (const JsonReadError&) {
  } catch (const json::exception&) {
  }
  // Never overwrite accounts that could not be read.
  try {
    fs::path aside = FileSystem::MoveAside(file);
    Log::Error("account store cannot be read; kept as " + aside.filename().string() + ", starting empty");
  } catch (const StorageException& e) {
    // Stopping here matters: returning an empty store would let the next save replace the file
    // that is still in place.
    Fail(ServiceErrorCode::Storage, std::string("account store cannot be read nor moved aside: ") + e.what());
  }
  return EmptyStore();
}

void SaveStore(const json& doc) {
  try {
    FileSystem::WriteAtomically(InData(LocalAccountService::kStoreFile), DumpJson(doc, 2));
  } catch (const StorageException& e) {
    Fail(ServiceErrorCode::Storage, e.what());
  }
}

// Addresses compare without surrounding blanks and without ASCII case.
std::string NormalisedEmail(std::string_view email) {
  std::string s(email);
  auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), blank));
  s.erase(std::find_if_not(s.rbegin(), s.rend(), blank).base(), s.end());
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  auto at = s.find('@');
  // Exactly one '@' with something on both sides, so "@b" and "a@" are refused. The bytes are
  // tested as unsigned, which lets UTF-8 bytes from 0x80 up pass instead of counting as negative
  // and thus as control characters.
  bool ok = at != std::string::npos && at > 0 && at + 1 < s.size() && s.find('@', at + 1) == std::string::npos &&
            std::none_of(s.begin(), s.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
  if (!ok) Fail(ServiceErrorCode::InvalidArgument, "not an e-mail address");
  return s;
}

// Counts UTF-16 units from the UTF-8 lead bytes, assuming well-formed text. The bytes 61 C3 A9 F0
// 9F 98 80 are three characters and count 1 + 1 + 2 = 4.
std::size_t Utf16Length(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    n += c >= 0xF0 ? 2 : 1;            // four-byte sequences are surrogate pairs
  }
  return n;
}

void CheckPassword(std::string_view password) {
  if (Utf16Length(password) < LocalAccountService::kMinimumPasswordLength)
    Fail(ServiceErrorCode::WeakPassword, "the password is too short");
}

// The id of the account with that address, or "".
std::string FindByEmail(const json& doc, const std::string& email) {
  // The comparison is exact, so the address passed in must already have gone through
  // NormalisedEmail, as the stored ones have.
  for (auto& [id, account] : doc["accounts"].items())
    if (account.value("email", "") == email) return id;
  return "";
}

// Returns a reference into doc, so edits through it are what SaveStore later writes; it must not
// be used once doc is gone or the account is erased. The id is also handed out as a copy, for
// finding the backup folder.
json& SignedIn(json& doc, std::string& id) {
  id = doc["signedIn"].get<std::string>();
  // An id whose account no longer exists counts as signed out. Without the contains test, the
  // lookup below would add a null account under that id.
  if (id.empty() || !doc["accounts"].contains(id)) Fail(ServiceErrorCode::NotSignedIn, "not signed in");
  return doc["accounts"][id];
}

// Draws a new 16-byte salt for each record and stores the algorithm and iteration count beside the
// hash, so the record describes itself when the option changes later.
json HashRecord(std::string_view password, const Options& o) {
  PasswordHash h = PasswordHash::Make(password, o.randomBytes(16), o.iterations);
  return json{{"algorithm", h.algorithm}, {"iterations", h.iterations}, {"salt", h.salt}, {"hash", h.hash}};
}

// The parameters come from the stored record, not from the current options. An account without a
// password record matches nothing.
bool PasswordMatches(const json& account, std::string_view password) {
  const json* p = account.contains("password") ? &account["password"] : nullptr;
  if (!p || !p->is_object()) return false;
  PasswordHash h;
  h.algorithm = p->value("algorithm", "");
  h.iterations = p->value("iterations", 0);
  h.salt = p->value("salt", "");
  h.hash = p->value("hash", "");
  return h.Matches(password);
}

// Overwrites the characters in place and keeps the length, so it has to come after the last use of
// the password.
void Wipe(std::string& secret) { std::fill(secret.begin(), secret.end(), '\0'); }

void WriteMail(const std::string& to, const std::string& subject, const std::string& body) {
  fs::path folder = InData(LocalAccountService::kMailFolder);
  std::error_code ec;
  fs::create_directories(folder, ec);
  int n = 1;
  char name[32];
  do {
    // Takes the lowest free number: with 0001.txt and 0003.txt present, the mail becomes 0002.txt.
    // If exists reports an error it returns false, which ends the loop and leaves it to the write
    // below to fail.
    std::snprintf(name, sizeof name, "%04d.txt", n++);
  } while (fs::exists(folder / name, ec));
  try {
    FileSystem::WriteAtomically(folder / name, "To: " + to + "\nSubject: " + subject + "\n\n" + body + "\n");
  } catch (const StorageException& e) {
    Fail(ServiceErrorCode::Storage, e.what());
  }
}

// The flag is set only after the mail has been written, so a failed write leaves the account
// unverified. It changes the loaded document only; the caller has to save it.
void SendVerification(json& account) {
  WriteMail(account["email"], "Confirm your e-mail address",
            "This address was given for a Tarnwick account on this machine.\n"
            "It is confirmed: the local account service delivers mail to this folder only.");
  account["verified"] = true;
}

fs::path BackupRoot(const std::string& id) { return InData(LocalAccountService::kBackupFolder) / id; }

// Returns a null value when the manifest is missing, unreadable or not an object. Callers
// therefore test is_object() and treat all three as having no backup.
json ReadManifest(const std::string& id) {
  try {
    if (auto text = FileSystem::ReadAll(BackupRoot(id) / "manifest.json")) {
      json m = ParseJson(*text);
      if (m.is_object()) return m;
    }
  } catch (const std::exception& e) {
    Log::Error(std::string("account backup manifest cannot be read: ") + e.what());
  }
  return json();
}

BackupInfo InfoOf(const json& manifest) {
  BackupInfo info;
  if (!manifest.is_object()) return info;
  info.exists = true;
  info.terminal = manifest.value("terminal", "");
  info.updatedAt = manifest.value("updatedAt", std::int64_t{0});
  info.digest = manifest.value("digest", "");
  return info;
}

// A backup file's path must name a file inside the data folder.
void CheckBackupPath(const std::string& path) {
  // Turns the path error into a ServiceException, the error type the other checks here use.
  try {
    (void)UserDataFolder::Resolve(path);
  } catch (const ArgumentException& e) {
    Fail(ServiceErrorCode::InvalidArgument, e.what());
  }
}

}  // namespace

// Fills in the system random source and clock where the caller gave none, so both can be replaced,
// and raises the iteration count to at least 1.
LocalAccountService::LocalAccountService(LocalAccountOptions options) {
  if (!options.randomBytes) options.randomBytes = [](std::size_t n) { return SecureRandom::Bytes(n); };
  if (!options.now)
    options.now = [] {
      return static_cast<std::int64_t>(
          std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
    };
  if (options.iterations < 1) options.iterations = 1;
  // Shared and const, so a lambda still waiting for its frame keeps the options alive even if the
  // service is destroyed first.
  options_ = std::make_shared<const Options>(std::move(options));
}

ServiceTask<AccountState> LocalAccountService::FetchState() {
  return RunNextFrame<AccountState>([] {
    json doc = LoadStore();
    AccountState state;
    std::string id = doc["signedIn"].get<std::string>();
    // Being signed out is a normal answer here, unlike in the calls that go through SignedIn and
    // fail.
    if (id.empty() || !doc["accounts"].contains(id)) return state;
    const json& account = doc["accounts"][id];
    state.signedIn = true;
    state.userId = id;
    state.email = account.value("email", "");
    state.emailVerified = account.value("verified", false);
    state.backup = InfoOf(ReadManifest(id));
    return state;
  });
}

ServiceCall LocalAccountService::SignIn(std::string_view email, std::string_view password) {
  // The views are copied because the caller's text may be gone by the next frame; mutable lets the
  // lambda wipe its own copy of the password.
  return RunNextFrame<std::monostate>([email = std::string(email), password = std::string(password)]() mutable {
    json doc = LoadStore();
    std::string id;
    try {
      // A malformed address is swallowed and leaves id empty, so it gets the same answer as an
      // unknown one.
      id = FindByEmail(doc, NormalisedEmail(email));
    } catch (const ServiceException&) {
    }
    // One answer for an unknown address and a wrong password.
    bool ok = !id.empty() && PasswordMatches(doc["accounts"][id], password);
    // Wiped before the result is looked at, so this happens for a wrong password as well as for a
    // right one.
    Wipe(password);
    if (!ok) Fail(ServiceErrorCode::WrongCredentials, "wrong e-mail address or password");
    doc["signedIn"] = id;
    SaveStore(doc);
  });
}

ServiceCall LocalAccountService::SignUp(std::string_view email, std::string_view password) {
  return RunNextFrame<std::monostate>(
      [options = options_, email = std::string(email), password = std::string(password)]() mutable {
        std::string address = NormalisedEmail(email);
        CheckPassword(password);
        json doc = LoadStore();
        if (!FindByEmail(doc, address).empty()) Fail(ServiceErrorCode::EmailInUse, "the e-mail address is in use");
        std::string id;
        // Eight random bytes give an id of 16 hex digits, drawn again if it is already taken. Hex
        // digits also make it usable as the name of the backup folder.
        do id = Sha256::ToHex(options->randomBytes(8));
        while (doc["accounts"].contains(id));
        doc["accounts"][id] = json{{"email", address}, {"verified", false}, {"password", HashRecord(password, *options)}};
        Wipe(password);
        // The new account and the sign-in go out in the same save, so neither is stored without
        // the other.
        doc["signedIn"] = id;
        SaveStore(doc);
      });
}

ServiceCall LocalAccountService::SendVerificationMail() {
  return RunNextFrame<std::monostate>([] {
    json doc = LoadStore();
    std::string id;
    SendVerification(SignedIn(doc, id));
    SaveStore(doc);
  });
}

ServiceTask<bool> LocalAccountService::CheckVerified() {
  return RunNextFrame<bool>([] {
    json doc = LoadStore();
    std::string id;
    return SignedIn(doc, id).value("verified", false);
  });
}

ServiceCall LocalAccountService::SendPasswordResetMail(std::string_view email) {
  return RunNextFrame<std::monostate>([email = std::string(email)] {
    // Checked before the accounts are looked at, so a malformed address fails the same way
    // whatever the store holds.
    std::string address = NormalisedEmail(email);
    json doc = LoadStore();
    // The same answer whether or not the address has an account.
    if (FindByEmail(doc, address).empty()) return;
    WriteMail(address, "Password reset",
              "A password reset was asked for this address.\n"
              "The local account service keeps no way to reset it: sign in with the current password\n"
              "and change it there, or create a new account.");
  });
}

ServiceCall LocalAccountService::ChangeEmail(std::string_view newEmail) {
  return RunNextFrame<std::monostate>([email = std::string(newEmail)] {
    std::string address = NormalisedEmail(email);
    json doc = LoadStore();
    std::string id;
    json& account = SignedIn(doc, id);
    // Must come before the search for a duplicate, which would find this very account and report
    // its own address as in use. It also keeps the verified flag when nothing changes.
    if (account.value("email", "") == address) return;
    if (!FindByEmail(doc, address).empty()) Fail(ServiceErrorCode::EmailInUse, "the e-mail address is in use");
    account["email"] = address;
    // The flag belonged to the old address.
    account["verified"] = false;
    SaveStore(doc);
  });
}

ServiceCall LocalAccountService::ChangePassword(std::string_view newPassword) {
  return RunNextFrame<std::monostate>([options = options_, password = std::string(newPassword)]() mutable {
    CheckPassword(password);
    json doc = LoadStore();
    std::string id;
    // The right side of an assignment is evaluated first, so the hash is computed before SignedIn
    // can fail with NotSignedIn.
    SignedIn(doc, id)["password"] = HashRecord(password, *options);
    Wipe(password);
    SaveStore(doc);
  });
}

ServiceCall LocalAccountService::Upload(BackupData data, std::string_view terminal) {
  return RunNextFrame<std::monostate>([options = options_, data = std::move(data), terminal = std::string(terminal)] {
    json doc = LoadStore();
    std::string id;
    SignedIn(doc, id);
    // All paths are checked before the first write, so one bad path refuses the upload without
    // touching the disk.
    for (const BackupFile& f : data.files) CheckBackupPath(f.path);

    // Files go to a new revision folder; the manifest names it only once all are written,
    // so an interrupted upload leaves the previous backup whole.
    json old = ReadManifest(id);
    // With revision 4 in the manifest the files go to folder 5, and 4 stays complete until the new
    // manifest is written. The first backup is revision 1.
    std::int64_t revision = old.is_object() ? old.value("revision", std::int64_t{0}) + 1 : 1;
    fs::path root = BackupRoot(id);
    fs::path folder = root / std::to_string(revision);
    json paths = json::array();
    try {
      for (const BackupFile& f : data.files) {
        FileSystem::WriteAtomically(folder / f.path, f.bytes);
        paths.push_back(f.path);
      }
      json manifest{{"revision", revision},  {"terminal", terminal}, {"updatedAt", options->now()},
                    {"digest", Digest(data)}, {"files", paths}};
      FileSystem::WriteAtomically(root / "manifest.json", DumpJson(manifest, 2));
    } catch (const StorageException& e) {
      std::error_code ec;
      // Only the new folder is removed; the old manifest still names the previous one.
      fs::remove_all(folder, ec);
      Fail(ServiceErrorCode::Storage, e.what());
    }
    std::error_code ec;
    // Runs after the manifest has switched over, and also clears folders left by interrupted
    // uploads. The manifest is not a directory and so is kept. Errors are ignored because the
    // backup is already complete, and the next upload goes over the folder again.
    for (auto& entry : fs::directory_iterator(root, ec))
      if (entry.is_directory() && entry.path().filename() != folder.filename()) fs::remove_all(entry.path(), ec);
  });
}

ServiceTask<BackupData> LocalAccountService::Download() {
  return RunNextFrame<BackupData>([] {
    json doc = LoadStore();
    std::string id;
    SignedIn(doc, id);
    json manifest = ReadManifest(id);
    if (!manifest.is_object()) Fail(ServiceErrorCode::NotFound, "the account has no backup");
    // Only the folder named by the manifest is read, so files of an unfinished upload are never
    // returned.
    fs::path folder = BackupRoot(id) / std::to_string(manifest.value("revision", std::int64_t{0}));
    BackupData data;
    for (const json& p : manifest.value("files", json::array())) {
      std::string path = p.is_string() ? p.get<std::string>() : "";
      // The list comes from a file on disk, so its paths are checked again and not taken on the
      // strength of the check at upload.
      CheckBackupPath(path);
      std::optional<std::string> bytes;
      try {
        bytes = FileSystem::ReadAll(folder / path);
      } catch (const StorageException& e) {
        Fail(ServiceErrorCode::Storage, e.what());
      }
      // One missing file fails the whole download, so a caller never gets part of a backup as if
      // it were all of it.
      if (!bytes) Fail(ServiceErrorCode::Storage, "the backup is incomplete: " + path);
      data.files.push_back({path, std::move(*bytes)});
    }
    return data;
  });
}

ServiceCall LocalAccountService::SignOut() {
  return RunNextFrame<std::monostate>([] {
    json doc = LoadStore();
    // Already signed out: succeeds without rewriting the store.
    if (doc["signedIn"].get<std::string>().empty()) return;
    doc["signedIn"] = "";
    SaveStore(doc);
  });
}

ServiceCall LocalAccountService::DeleteUser() {
  return RunNextFrame<std::monostate>([] {
    json doc = LoadStore();
    std::string id;
    SignedIn(doc, id);
    doc["accounts"].erase(id);
    doc["signedIn"] = "";
    // Saved before the backup is deleted, so if saving fails the account still has its files. The
    // id is a copy and outlives the erased entry.
    SaveStore(doc);
    std::error_code ec;
    fs::remove_all(BackupRoot(id), ec);
  });
}

}  // namespace engine
