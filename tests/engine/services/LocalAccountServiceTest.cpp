/*
 * Runs the account service that keeps accounts, backups and outgoing mail as files, and checks
 * both its answers and what it leaves in a temporary data folder. The fixture installs a new
 * service for each test, with a seeded random source and a fixed clock so that results repeat.
 * Requests return tasks that finish a frame later, so the tests send them through helpers that
 * step the runtime and hand back the finished task. Accounts and the signed-in user carry over
 * from one request to the next, which makes the order of calls within a test matter.
 */
#include "engine/services/LocalAccountService.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/JsonRead.h"
#include "engine/services/OnlineServices.h"
#include "engine/storage/FileSystem.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::ServiceErrorCode;

// The log check in TearDown searches for exactly this text, so a test whose password should be
// covered by it must use this one.
const char* const kPassword = "hunter22-secret";

class LocalAccountServiceTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    engine::LocalAccountOptions o;
    // Each sign-up and sign-in pays for the hash iterations, so a low count keeps the tests quick.
    // The storage test expects this number in the file.
    o.iterations = 1000;
    // The generator is held by shared pointer, so copies of this function draw from one sequence.
    // Held by value, each copy would begin again at the seed and could hand out the same bytes,
    // and so the same salt, twice.
    o.randomBytes = [rng = std::make_shared<std::mt19937>(1234)](std::size_t n) {
      std::string s(n, '\0');
      for (char& c : s) c = static_cast<char>((*rng)() & 0xff);
      return s;
    };
    // The upload test expects this time as the backup's date.
    o.now = [] { return std::int64_t{1700000000}; };
    engine::OnlineServices::Get().SetAccount(std::make_unique<engine::LocalAccountService>(o));
  }
  void TearDown() override {
    // No password may reach the log, whatever the test did.
    for (const auto& e : log->Entries()) EXPECT_EQ(e.text.find(kPassword), std::string::npos) << e.text;
    // Comes last, because the loop above still reads the log that the base fixture provides.
    RuntimeTest::TearDown();
  }

  engine::AccountService& Account() { return engine::OnlineServices::Get().Account(); }
  // Checks the timing every request must keep: not finished when the call returns, finished after
  // one frame. A caller may therefore attach to a task before its answer arrives. The finished
  // task is returned so that its error or result can be read.
  template <class T>
  engine::ServiceTask<T> Done(engine::ServiceTask<T> task) {
    EXPECT_FALSE(task.IsDone()) << "answers come in a later frame";
    Step();
    EXPECT_TRUE(task.IsDone());
    return task;
  }
  ServiceErrorCode Code(const engine::ServiceCall& call) { return Done(call).Error().code; }
  // Asks the service anew on each call, so the state reflects the requests made so far and costs
  // one more frame.
  engine::AccountState State() { return Done(Account().FetchState()).Result(); }

  // As a member it exists before SetUp builds the service and lasts until after TearDown.
  tw::test::TempDataFolder data;
};

TEST_F(LocalAccountServiceTest, PasswordsAreStoredOnlyAsSaltedIteratedHashes) {
  ASSERT_EQ(Code(Account().SignUp("Player@Example.org", kPassword)), ServiceErrorCode::None);
  std::string store = data.Read("Accounts/Accounts.json");
  EXPECT_EQ(store.find(kPassword), std::string::npos);
  auto doc = engine::ParseJson(store);
  ASSERT_EQ(doc["accounts"].size(), 1u);
  auto& password = doc["accounts"].begin().value()["password"];
  EXPECT_EQ(password["algorithm"], "pbkdf2-sha256");
  EXPECT_EQ(password["iterations"], 1000);
  // In hexadecimal, 32 characters hold a 16-byte salt and 64 hold the 32 bytes of a SHA-256
  // result.
  EXPECT_EQ(password["salt"].get<std::string>().size(), 32u);
  EXPECT_EQ(password["hash"].get<std::string>().size(), 64u);

  // The password is the same as the first account's on purpose: without separate salts the two
  // hashes would be equal.
  ASSERT_EQ(Code(Account().SignUp("second@example.org", kPassword)), ServiceErrorCode::None);
  doc = engine::ParseJson(data.Read("Accounts/Accounts.json"));
  std::vector<std::string> salts, hashes;
  for (auto& [id, a] : doc["accounts"].items()) {
    salts.push_back(a["password"]["salt"]);
    hashes.push_back(a["password"]["hash"]);
  }
  EXPECT_NE(salts[0], salts[1]) << "each account has its own salt";
  EXPECT_NE(hashes[0], hashes[1]);
}

TEST_F(LocalAccountServiceTest, SignInChecksThePasswordAndGivesOneAnswerForEveryMismatch) {
  ASSERT_EQ(Code(Account().SignUp("player@example.org", kPassword)), ServiceErrorCode::None);
  // Signing up also signs the new account in, with its address not yet verified.
  auto state = State();
  EXPECT_TRUE(state.signedIn);
  EXPECT_EQ(state.email, "player@example.org");
  EXPECT_FALSE(state.emailVerified);
  EXPECT_FALSE(state.backup.exists);

  ASSERT_EQ(Code(Account().SignOut()), ServiceErrorCode::None);
  EXPECT_FALSE(State().signedIn);

  // A wrong password, an unknown address, a malformed address and an empty password all get the
  // same error, so the answer does not tell which addresses have accounts. The last attempt shows
  // that spaces around the address and its letter case are ignored.
  struct Attempt {
    const char* email;
    const char* password;
    ServiceErrorCode expected;
  } attempts[] = {
      {"player@example.org", "hunter22-secreT", ServiceErrorCode::WrongCredentials},
      {"nobody@example.org", kPassword, ServiceErrorCode::WrongCredentials},
      {"not an address", kPassword, ServiceErrorCode::WrongCredentials},
      {"player@example.org", "", ServiceErrorCode::WrongCredentials},
      {"  PLAYER@example.org ", kPassword, ServiceErrorCode::None},
  };
  // The matching attempt has to stay last: each mismatch expects nobody to be signed in
  // afterwards, and no attempt signs out again.
  for (const Attempt& a : attempts) {
    SCOPED_TRACE(a.email);
    auto call = Done(Account().SignIn(a.email, a.password));
    EXPECT_EQ(call.Error().code, a.expected);
    EXPECT_EQ(State().signedIn, a.expected == ServiceErrorCode::None);
  }
}

// A password needs at least 6 UTF-16 units, not bytes or characters. "ab" with two emoji is 4
// characters but 2 + 2 * 2 = 6 units and passes; five kana take 15 bytes but only 5 units and are
// too weak.
TEST_F(LocalAccountServiceTest, SignUpRules) {
  struct Case {
    const char* email;
    const char* password;
    ServiceErrorCode expected;
  } cases[] = {
      {"a@example.org", "12345", ServiceErrorCode::WeakPassword},
      {"a@example.org", "123456", ServiceErrorCode::None},
      {"A@EXAMPLE.org", "abcdefgh", ServiceErrorCode::EmailInUse},
      {"b@example.org", "ab\xF0\x9F\x98\x80\xF0\x9F\x98\x80", ServiceErrorCode::None},  // two surrogate pairs: 6 units
      {"c@example.org", "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A", ServiceErrorCode::WeakPassword},
      {"no-at-sign", "123456", ServiceErrorCode::InvalidArgument},
      {"@example.org", "123456", ServiceErrorCode::InvalidArgument},
      {"two@@example.org", "123456", ServiceErrorCode::InvalidArgument},
  };
  // The cases share one store, so the EmailInUse case depends on the sign-up just before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.email);
    EXPECT_EQ(Code(Account().SignUp(c.email, c.password)), c.expected);
  }
  // Only the two accepted sign-ups may have left an account; a refused one stores nothing.
  EXPECT_EQ(engine::ParseJson(data.Read("Accounts/Accounts.json"))["accounts"].size(), 2u);
}

TEST_F(LocalAccountServiceTest, RequestsOfASignedInAccountNeedOne) {
  EXPECT_EQ(Code(Account().SendVerificationMail()), ServiceErrorCode::NotSignedIn);
  EXPECT_EQ(Done(Account().CheckVerified()).Error().code, ServiceErrorCode::NotSignedIn);
  EXPECT_EQ(Code(Account().ChangeEmail("x@example.org")), ServiceErrorCode::NotSignedIn);
  // The password is long enough to be accepted, so the answer can only come from the missing
  // sign-in.
  EXPECT_EQ(Code(Account().ChangePassword("123456789")), ServiceErrorCode::NotSignedIn);
  EXPECT_EQ(Code(Account().Upload({}, "PC")), ServiceErrorCode::NotSignedIn);
  EXPECT_EQ(Done(Account().Download()).Error().code, ServiceErrorCode::NotSignedIn);
  EXPECT_EQ(Code(Account().DeleteUser()), ServiceErrorCode::NotSignedIn);
  // Signing out is the exception: with nobody signed in it still succeeds.
  EXPECT_EQ(Code(Account().SignOut()), ServiceErrorCode::None);
}

TEST_F(LocalAccountServiceTest, VerificationAndResetMailsGoToTheOutbox) {
  ASSERT_EQ(Code(Account().SignUp("player@example.org", kPassword)), ServiceErrorCode::None);
  EXPECT_FALSE(Done(Account().CheckVerified()).Result());
  EXPECT_EQ(Code(Account().SendVerificationMail()), ServiceErrorCode::None);
  // Writing the verification mail is enough for this service to count the address as verified;
  // nothing has to be opened or confirmed.
  EXPECT_TRUE(Done(Account().CheckVerified()).Result());
  std::string mail = data.Read("Outbox/Mail/0001.txt");
  EXPECT_NE(mail.find("To: player@example.org"), std::string::npos);
  EXPECT_EQ(mail.find(kPassword), std::string::npos);

  // An unknown address gets the same success as a known one. It does not use up a mail number
  // either, so the next real mail is 0002.
  EXPECT_EQ(Code(Account().SendPasswordResetMail("nobody@example.org")), ServiceErrorCode::None);
  EXPECT_FALSE(data.Exists("Outbox/Mail/0002.txt")) << "no mail, and no sign of whether the address has an account";
  EXPECT_EQ(Code(Account().SendPasswordResetMail("Player@example.org")), ServiceErrorCode::None);
  EXPECT_NE(data.Read("Outbox/Mail/0002.txt").find("Password reset"), std::string::npos);

  EXPECT_EQ(Code(Account().ChangeEmail("new@example.org")), ServiceErrorCode::None);
  auto state = State();
  EXPECT_EQ(state.email, "new@example.org");
  EXPECT_FALSE(state.emailVerified) << "a new address must be verified again";
}

TEST_F(LocalAccountServiceTest, ChangingEmailOrPasswordKeepsAddressesUniqueAndOldPasswordsOut) {
  ASSERT_EQ(Code(Account().SignUp("other@example.org", "other-pass")), ServiceErrorCode::None);
  ASSERT_EQ(Code(Account().SignUp("player@example.org", kPassword)), ServiceErrorCode::None);
  // Addresses are compared without regard to case, so this one already belongs to the first
  // account.
  EXPECT_EQ(Code(Account().ChangeEmail("OTHER@example.org")), ServiceErrorCode::EmailInUse);
  EXPECT_EQ(Code(Account().ChangePassword("short")), ServiceErrorCode::WeakPassword);
  EXPECT_EQ(Code(Account().ChangePassword("a-new-password")), ServiceErrorCode::None);

  // The result is not needed, but the call must go through the helper so that the sign-out
  // finishes before the next sign-in.
  Code(Account().SignOut());
  // Signing in with the old address also relies on the refused ChangeEmail having left it in
  // place.
  EXPECT_EQ(Code(Account().SignIn("player@example.org", kPassword)), ServiceErrorCode::WrongCredentials);
  EXPECT_EQ(Code(Account().SignIn("player@example.org", "a-new-password")), ServiceErrorCode::None);
}

TEST_F(LocalAccountServiceTest, UploadAndDownloadTheBackup) {
  ASSERT_EQ(Code(Account().SignUp("player@example.org", kPassword)), ServiceErrorCode::None);
  EXPECT_EQ(Done(Account().Download()).Error().code, ServiceErrorCode::NotFound);

  // The second file holds a zero byte, and its length of 7 is given because a string built from
  // the bare literal would end after "bin". It shows that contents come back by length, not as
  // text.
  engine::BackupData saves{{{"Localfiles/ActorData.twp", "{\"ActorData\": {}}"},
                            {"Localfiles/Result/S_2.twr", std::string("bin\0ary", 7)}}};
  ASSERT_EQ(Code(Account().Upload(saves, "Desk PC")), ServiceErrorCode::None);
  auto info = State().backup;
  EXPECT_TRUE(info.exists);
  EXPECT_EQ(info.terminal, "Desk PC");
  EXPECT_EQ(info.updatedAt, 1700000000);
  // The digest is worked out here from the data sent, and below from the data received, so all
  // three must agree.
  EXPECT_EQ(info.digest, engine::AccountService::Digest(saves));

  auto back = Done(Account().Download()).Result();
  ASSERT_EQ(back.files.size(), 2u);
  EXPECT_EQ(back.files[1].path, "Localfiles/Result/S_2.twr");
  EXPECT_EQ(back.files[1].bytes, std::string("bin\0ary", 7));
  EXPECT_EQ(engine::AccountService::Digest(back), info.digest);

  // A path that climbs out of the backup's folder is refused as an argument error, and nothing may
  // appear beside the data folder.
  engine::BackupData escaping{{{"../outside.txt", "x"}}};
  EXPECT_EQ(Code(Account().Upload(escaping, "PC")), ServiceErrorCode::InvalidArgument);
  EXPECT_FALSE(std::filesystem::exists(data.Path().parent_path() / "outside.txt"));
}

TEST_F(LocalAccountServiceTest, AnInterruptedUploadLeavesThePreviousBackupWhole) {
  ASSERT_EQ(Code(Account().SignUp("player@example.org", kPassword)), ServiceErrorCode::None);
  engine::BackupData first{{{"Localfiles/ActorData.twp", "first"}}};
  ASSERT_EQ(Code(Account().Upload(first, "PC")), ServiceErrorCode::None);

  // The hook runs before a written file is renamed to its target. Throwing for manifest.json alone
  // lets the upload's other files through and stops it at the manifest, so the download below must
  // still find the first backup.
  auto previous = engine::FileSystem::SetBeforeRenameHook([](const auto&, const std::filesystem::path& target) {
    if (target.filename() == "manifest.json") throw std::runtime_error("power cut");
  });
  engine::BackupData second{{{"Localfiles/ActorData.twp", "second"}}};
  EXPECT_EQ(Code(Account().Upload(second, "PC")), ServiceErrorCode::Storage);
  // The hook is set for the whole process, not for this fixture; left in place it would break
  // later uploads, in other tests too.
  engine::FileSystem::SetBeforeRenameHook(previous);

  auto back = Done(Account().Download()).Result();
  ASSERT_EQ(back.files.size(), 1u);
  EXPECT_EQ(back.files[0].bytes, "first");
}

TEST_F(LocalAccountServiceTest, DeletingTheAccountRemovesItAndItsBackup) {
  ASSERT_EQ(Code(Account().SignUp("player@example.org", kPassword)), ServiceErrorCode::None);
  ASSERT_EQ(Code(Account().Upload({{{"Localfiles/ActorData.twp", "x"}}}, "PC")), ServiceErrorCode::None);
  // Read before the deletion, since afterwards no signed-in state is left to give the id that
  // names the backup folder.
  std::string id = State().userId;
  ASSERT_TRUE(data.Exists("Accounts/Backups/" + id));

  EXPECT_EQ(Code(Account().DeleteUser()), ServiceErrorCode::None);
  EXPECT_FALSE(State().signedIn);
  EXPECT_FALSE(data.Exists("Accounts/Backups/" + id));
  // A deleted account answers like one that never existed, and its address is free for a new
  // sign-up.
  EXPECT_EQ(Code(Account().SignIn("player@example.org", kPassword)), ServiceErrorCode::WrongCredentials);
  EXPECT_EQ(Code(Account().SignUp("player@example.org", kPassword)), ServiceErrorCode::None);
}

TEST_F(LocalAccountServiceTest, ABrokenAccountStoreIsKeptAside) {
  // The text breaks off in the middle of an object, as a half-written store would. It is put in
  // place before the first request, which has to cope with it.
  data.Write("Accounts/Accounts.json", "{\"accounts\": {\"u\": ");
  EXPECT_FALSE(State().signedIn);
  // The unreadable text is kept unchanged under a numbered name, so starting over with an empty
  // store does not destroy it.
  EXPECT_EQ(data.Read("Accounts/Accounts.json_1"), "{\"accounts\": {\"u\": ");
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "account store cannot be read"));
  EXPECT_EQ(Code(Account().SignUp("player@example.org", kPassword)), ServiceErrorCode::None);
}

}  // namespace
