/*
 * Derives salted password hashes and checks passwords by repeating the derivation with the stored
 * salt and iteration count.
 */
#include "engine/services/PasswordHash.h"

#include "engine/services/Sha256.h"

namespace engine {

PasswordHash PasswordHash::Make(std::string_view password, std::string_view saltBytes, int iterations) {
  PasswordHash h;
  h.iterations = iterations;
  h.salt = Sha256::ToHex(saltBytes);
  h.hash = Sha256::ToHex(Sha256::Pbkdf2(password, saltBytes, iterations));
  return h;
}

bool PasswordHash::Matches(std::string_view password) const {
  if (algorithm != kAlgorithm || iterations < 1) return false;
  std::string saltBytes = Sha256::FromHex(salt);
  std::string expected = Sha256::FromHex(hash);
  // FromHex returns empty for malformed text. An empty expected hash must stop here, since the
  // loop below would compare nothing and accept any password.
  if (saltBytes.empty() || expected.empty()) return false;
  std::string actual = Sha256::Pbkdf2(password, saltBytes, iterations, expected.size());
  unsigned char diff = 0;
  for (std::size_t i = 0; i < expected.size(); ++i)
    diff |= static_cast<unsigned char>(expected[i] ^ actual[i]);
  return diff == 0;
}

}  // namespace engine
