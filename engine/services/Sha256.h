#pragma once
// SHA-256, HMAC-SHA-256 and PBKDF2-HMAC-SHA-256: enough hashing for salted
// password records and pseudonymous device values.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Sha256 {
 public:
  using Digest = std::array<std::uint8_t, 32>;

  Sha256();
  void Update(const void* data, std::size_t size);
  void Update(std::string_view bytes) { Update(bytes.data(), bytes.size()); }
  Digest Final();

  static Digest Hash(std::string_view bytes);
  static Digest Hmac(std::string_view key, std::string_view message);
  // Derives length bytes from password and salt with the given iteration count.
  static std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations, std::size_t length = 32);

  static std::string ToHex(std::string_view bytes);
  static std::string ToHex(const Digest& d) { return ToHex(std::string_view(reinterpret_cast<const char*>(d.data()), d.size())); }
  // Bytes of an even-length hexadecimal text; empty when it is not one.
  static std::string FromHex(std::string_view hex);

 private:
  void Compress(const std::uint8_t* block);
  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> buffer_{};
  std::size_t buffered_ = 0;
  std::uint64_t length_ = 0;
};

}  // namespace engine
