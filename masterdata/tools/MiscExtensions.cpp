/*
 * Implements the text, number and naming helpers that are too long for the header. They keep no
 * state and do not depend on call order; the digit counts share Magnitude and CountDigits, and
 * both name checks share IsName.
 */
#include "masterdata/tools/MiscExtensions.h"

#include <cctype>

#include "engine/core/TypeInfo.h"
#include "engine/ui/RectOffset.h"
#include "framework/core/TransformExtensions.h"
#include "framework/core/ValUtil.h"

namespace Rekkon {

namespace {

template <class Unsigned>
int CountDigits(Unsigned magnitude) {
  // Starts at 1 so that 0 counts as one digit; 305 becomes 30, then 3, and gives 3.
  int digits = 1;
  for (; magnitude >= 10; magnitude /= 10) ++digits;
  return digits;
}

// |value| without overflow at the most negative number.
template <class Signed, class Unsigned>
Unsigned Magnitude(Signed value) {
  // Negating in the unsigned type wraps in a defined way: -2147483648 becomes 2147483648, which
  // has 10 digits, where a signed negation would overflow.
  return value < 0 ? Unsigned(0) - static_cast<Unsigned>(value) : static_cast<Unsigned>(value);
}

// ASCII letters, digits and "_" only, not starting with a digit, not empty.
bool IsName(std::string_view name) {
  // Plain range tests do not depend on the locale, and they reject each byte of a multi-byte UTF-8
  // character.
  auto asciiDigit = [](char c) { return c >= '0' && c <= '9'; };
  auto allowed = [&](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || asciiDigit(c) || c == '_'; };
  if (name.empty() || asciiDigit(name.front())) return false;
  for (char c : name)
    if (!allowed(c)) return false;
  return true;
}

}  // namespace

std::string MiscExtensions::Duplicate(std::string_view target, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += target;
  return out;
}

// The test comes before the cast because a negative num would turn into an enormous length.
std::string MiscExtensions::Duplicate(char word, int num) { return num > 0 ? std::string(static_cast<std::size_t>(num), word) : ""; }

std::string MiscExtensions::Camelize(std::string_view str, bool ucc) {
  std::string out;
  bool first = true;
  std::size_t start = 0;
  // The bound includes str.size() so that a text ending in "_" yields a last, empty part, which
  // adds nothing.
  while (start <= str.size()) {
    std::size_t end = str.find('_', start);
    std::string part(str.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    // Without ucc the text's first part (even an empty one) stays as it is.
    if (!ucc && first) {
      // This case comes before the "id" case, so without ucc id_list gives idList, and with ucc
      // IDList. Only the exact part "id" becomes "ID"; ids becomes Ids.
      out += part;
    } else if (part == "id") {
      out += "ID";
    } else if (!part.empty()) {
      // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
      part[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
      out += part;
    }
    first = false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

int MiscExtensions::GetDigits(std::int32_t value) { return CountDigits(Magnitude<std::int32_t, std::uint32_t>(value)); }
int MiscExtensions::GetDigits(std::int64_t value) { return CountDigits(Magnitude<std::int64_t, std::uint64_t>(value)); }

int MiscExtensions::Repeat(int value, int count) { return ValUtil::Repeat(value, count); }

bool MiscExtensions::IsEnumNameValid(std::string_view name) { return IsName(name); }
bool MiscExtensions::IsTableNameValid(std::string_view name) { return IsName(name); }

engine::RectOffset MiscExtensions::Copy(const engine::RectOffset& offsets) { return engine::RectOffset(offsets); }

std::vector<std::string> MiscExtensions::GetAllMembers(const engine::TypeInfo& type) {
  // Order is fields, methods, properties. A name present in two of these lists appears twice.
  std::vector<std::string> names;
  for (const auto& f : type.OwnFields()) names.push_back(f.name);
  for (const auto& m : type.OwnMethods()) names.push_back(m.name);
  for (const auto& p : type.OwnProperties()) names.push_back(p.name);
  return names;
}

std::string MiscExtensions::GetFullPath(engine::Transform* node, bool assignSceneName) {
  return TransformExtensions::GetFullPath(node, assignSceneName);
}

}  // namespace Rekkon
