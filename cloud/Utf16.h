#pragma once
// Lengths as the account service counts them: UTF-16 code units of UTF-8 text.
#include <cstddef>
#include <string_view>

namespace CloudSync {

// A code point above U+FFFF counts two; a stray byte counts one.
inline std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    auto b = static_cast<unsigned char>(utf8[i]);
    std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (i + len > utf8.size()) len = 1;
    units += len == 4 ? 2 : 1;
    i += len;
  }
  return units;
}

}  // namespace CloudSync
