/*
 * Cuts UTF-8 text to a length counted in UTF-16 units, reading each character's byte length from
 * its lead byte.
 */
#include "masterdata/tools/EnumerableExtensions.h"

namespace Rekkon {

std::string EnumerableExtensions::SubStringSafe(std::string_view text, int count) {
  std::size_t at = 0;
  int units = 0;
  while (at < text.size()) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    int width = length == 4 ? 2 : 1;  // beyond the basic plane: a surrogate pair
    // With count 3, "ab" and an emoji would make 4 units, so "ab" is returned.
    if (units + width > count) return std::string(text.substr(0, at));
    units += width;
    at += length;
  }
  return std::string(text);
}

}  // namespace Rekkon
