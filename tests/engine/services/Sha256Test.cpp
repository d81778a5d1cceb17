/*
 * Compares SHA-256, HMAC and PBKDF2 with fixed digests, then checks that a password hash depends
 * on the password, the salt and the iteration count.
 */
#include "engine/services/Sha256.h"

#include <gtest/gtest.h>

#include "engine/services/PasswordHash.h"

namespace {

using engine::Sha256;

TEST(Sha256, KnownDigestsAcrossBlockBoundaries) {
  // Padding adds at least 9 bytes to the input: one marker byte and an 8-byte length. So 55 bytes
  // just fill one 64-byte block, 56 spill into a second, and 64 fill a block and leave the padding
  // to the next.
  struct Case {
    std::string input;
    const char* digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
      {std::string(56, 'x'), "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
      {std::string(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.size());
    EXPECT_EQ(Sha256::ToHex(Sha256::Hash(c.input)), c.digest);
  }
  // Fed in uneven pieces, the same digest.
  Sha256 pieces;
  std::string million(1000000, 'a');
  // The steps run 1, 4, 13, 40, 121, 364, 96 and so on, so pieces are both shorter and longer than
  // a block and seldom end on its edge. The + 1 keeps a step from being 0, and substr cuts the
  // last piece to what is left.
  for (std::size_t at = 0, step = 1; at < million.size(); at += step, step = step * 3 % 997 + 1)
    pieces.Update(std::string_view(million).substr(at, step));
  EXPECT_EQ(Sha256::ToHex(pieces.Final()), cases[6].digest);
}

TEST(Sha256, HmacAndPbkdf2KnownValues) {
  EXPECT_EQ(Sha256::ToHex(Sha256::Hmac(std::string(20, '\x0b'), "Hi There")),
            "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
  // This key is longer than the 64-byte block, so HMAC hashes it first; the 20-byte key above is
  // only padded.
  EXPECT_EQ(Sha256::ToHex(Sha256::Hmac(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
  // An output of 64 bytes takes two 32-byte blocks, so the block counter is tested as well as the
  // iterations.
  EXPECT_EQ(Sha256::ToHex(Sha256::Pbkdf2("passwd", "salt", 1, 64)),
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
  EXPECT_EQ(Sha256::ToHex(Sha256::Pbkdf2("Password", "NaCl", 80000, 64)),
            "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
            "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
}

TEST(PasswordHash, MatchesOnlyTheSamePasswordAndKeepsNoPassword) {
  auto h = engine::PasswordHash::Make("correct horse", std::string(16, '\x07'), 1000);
  EXPECT_TRUE(h.Matches("correct horse"));
  EXPECT_FALSE(h.Matches("correct horsE"));
  EXPECT_FALSE(h.Matches(""));
  // The 16 raw salt bytes are kept as 32 hex digits, each byte 0x07 giving "07".
  EXPECT_EQ(h.salt, "07070707070707070707070707070707");
  EXPECT_EQ(h.hash.size(), 64u);

  auto otherSalt = engine::PasswordHash::Make("correct horse", std::string(16, '\x08'), 1000);
  EXPECT_NE(otherSalt.hash, h.hash);
  auto tampered = h;
  // Matches works with the stored count, so 999 rounds give another hash than the 1000 it was made
  // with.
  tampered.iterations = 999;
  EXPECT_FALSE(tampered.Matches("correct horse"));
}

}  // namespace
