/*
 * Implements SHA-256 and builds HMAC, PBKDF2 and hexadecimal conversion on it. Update cuts input
 * into 64-byte blocks for Compress, and Final pads the rest and writes out the state. HmacKey
 * keeps two partly fed hashers that Mac copies, which keeps the many rounds of Pbkdf2 cheap.
 */
#include "engine/services/Sha256.h"

#include <cstring>

namespace engine {
namespace {

// The standard's round constants, one per round of Compress. Changing one would make stored
// password hashes stop matching.
constexpr std::uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must lie between 1 and 31, because shifting a 32-bit value by 32 is undefined.
constexpr std::uint32_t Rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// HMAC with the key's inner and outer pads hashed once, for the PBKDF2 loop.
struct HmacKey {
  Sha256 inner;
  Sha256 outer;
  explicit HmacKey(std::string_view key) {
    std::uint8_t block[64] = {};
    // HMAC keys fill one 64-byte block: longer ones are hashed to 32 bytes first, shorter ones
    // keep the zeros behind them.
    if (key.size() > 64) {
      Sha256::Digest d = Sha256::Hash(key);
      std::memcpy(block, d.data(), d.size());
    } else {
      std::memcpy(block, key.data(), key.size());
    }
    std::uint8_t ipad[64], opad[64];
    for (int i = 0; i < 64; ++i) {
      ipad[i] = block[i] ^ 0x36;
      opad[i] = block[i] ^ 0x5c;
    }
    inner.Update(ipad, 64);
    outer.Update(opad, 64);
  }
  Sha256::Digest Mac(const void* data, std::size_t size) const {
    // Works on copies so the prepared pads stay reusable. For a 32-byte message this costs two
    // compressions instead of four.
    Sha256 in = inner;
    in.Update(data, size);
    Sha256::Digest d = in.Final();
    Sha256 out = outer;
    out.Update(d.data(), d.size());
    return out.Final();
  }
};

}  // namespace

Sha256::Sha256()
    : state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void Sha256::Compress(const std::uint8_t* p) {
  std::uint32_t w[64];
  // Words are read big-endian whatever the machine: bytes 61 62 63 80 give 0x61626380.
  for (int i = 0; i < 16; ++i)
    w[i] = (std::uint32_t{p[4 * i]} << 24) | (std::uint32_t{p[4 * i + 1]} << 16) | (std::uint32_t{p[4 * i + 2]} << 8) |
           std::uint32_t{p[4 * i + 3]};
  for (int i = 16; i < 64; ++i) {
    std::uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
    std::uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
  std::uint32_t e = state_[4], f = state_[5], g = state_[6], h = state_[7];
  for (int i = 0; i < 64; ++i) {
    std::uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
    std::uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  // The block's result is added to the previous state, wrapping at 32 bits, which chains the
  // blocks together.
  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
  state_[4] += e;
  state_[5] += f;
  state_[6] += g;
  state_[7] += h;
}

void Sha256::Update(const void* data, std::size_t size) {
  auto* p = static_cast<const std::uint8_t*>(data);
  length_ += size;
  while (size > 0) {
    // Whole blocks are compressed straight from the input when nothing is buffered. After 100
    // bytes, 36 stay buffered; 30 more fill the block with 28 and leave 2.
    if (buffered_ == 0 && size >= 64) {
      Compress(p);
      p += 64;
      size -= 64;
      continue;
    }
    std::size_t n = std::min(size, 64 - buffered_);
    std::memcpy(buffer_.data() + buffered_, p, n);
    buffered_ += n;
    p += n;
    size -= n;
    if (buffered_ == 64) {
      Compress(buffer_.data());
      buffered_ = 0;
    }
  }
}

// Ends the message and consumes the object: the state is not reset, so a further Update would not
// start a new hash.
Sha256::Digest Sha256::Final() {
  // Taken before the padding goes through Update, which also adds to length_.
  std::uint64_t bits = length_ * 8;
  std::uint8_t pad[72] = {0x80};
  // Leaves exactly eight bytes for the length at a block's end. With 3 bytes buffered the padding
  // is 53 (3+53+8 = 64); with 60 it is 60, which spills into a second block (60+60+8 = 128).
  std::size_t padLength = (buffered_ < 56 ? 56 : 120) - buffered_;
  for (int i = 0; i < 8; ++i) pad[padLength + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
  Update(pad, padLength + 8);
  Digest out;
  for (int i = 0; i < 8; ++i) {
    out[4 * i] = static_cast<std::uint8_t>(state_[i] >> 24);
    out[4 * i + 1] = static_cast<std::uint8_t>(state_[i] >> 16);
    out[4 * i + 2] = static_cast<std::uint8_t>(state_[i] >> 8);
    out[4 * i + 3] = static_cast<std::uint8_t>(state_[i]);
  }
  return out;
}

Sha256::Digest Sha256::Hash(std::string_view bytes) {
  Sha256 h;
  h.Update(bytes);
  return h.Final();
}

Sha256::Digest Sha256::Hmac(std::string_view key, std::string_view message) {
  return HmacKey(key).Mac(message.data(), message.size());
}

std::string Sha256::Pbkdf2(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
  HmacKey key(password);
  std::string out;
  // Each pass yields up to 32 bytes, so a length of 40 takes two blocks, the second cut to 8.
  for (std::uint32_t block = 1; out.size() < length; ++block) {
    std::string first(salt);
    // Appends the block number big-endian, starting at 1 as the standard requires.
    for (int shift = 24; shift >= 0; shift -= 8) first.push_back(static_cast<char>(block >> shift));
    Digest u = key.Mac(first.data(), first.size());
    Digest t = u;
    // The first MAC is already done above, so this runs iterations - 1 times. A count below 1
    // would give the same result as 1.
    for (int i = 1; i < iterations; ++i) {
      u = key.Mac(u.data(), u.size());
      for (std::size_t k = 0; k < t.size(); ++k) t[k] ^= u[k];
    }
    out.append(reinterpret_cast<const char*>(t.data()), std::min(t.size(), length - out.size()));
  }
  return out;
}

std::string Sha256::ToHex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  s.reserve(bytes.size() * 2);
  // unsigned char keeps bytes from 0x80 up from becoming negative indexes into digits.
  for (unsigned char c : bytes) {
    s.push_back(digits[c >> 4]);
    s.push_back(digits[c & 15]);
  }
  return s;
}

// Accepts both letter cases: "4F" gives 4 * 16 + 15 = 79. Odd length or a foreign character
// discards everything, and the empty result looks the same as that of empty input.
std::string Sha256::FromHex(std::string_view hex) {
  auto value = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (hex.size() % 2 != 0) return {};
  std::string out;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int hi = value(hex[i]), lo = value(hex[i + 1]);
    if (hi < 0 || lo < 0) return {};
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return out;
}

}  // namespace engine
