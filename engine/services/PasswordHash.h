#pragma once
// A stored password: PBKDF2-HMAC-SHA-256 of the password with a random salt.
// The password itself is never kept.
#include <string>
#include <string_view>

namespace engine {

struct PasswordHash {
  static constexpr const char* kAlgorithm = "pbkdf2-sha256";
  std::string algorithm = kAlgorithm;
  int iterations = 0;
  std::string salt;  // hexadecimal
  std::string hash;  // hexadecimal

  // saltBytes: raw random bytes (at least 16 of them).
  static PasswordHash Make(std::string_view password, std::string_view saltBytes, int iterations);
  // Compares in time independent of where the hashes differ.
  bool Matches(std::string_view password) const;
};

}  // namespace engine
