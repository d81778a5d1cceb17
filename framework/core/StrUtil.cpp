#include "framework/core/StrUtil.h"

#include <algorithm>
#include <cstdint>

#include "framework/core/ValUtil.h"

std::string StrUtil::ToStrWithZero(int num, int digit) {
  std::int64_t n = num;
  std::string text = std::to_string(n < 0 ? -n : n);
  if (n < 0) text.insert(text.begin(), '-');
  if (static_cast<int>(text.size()) < digit) text.insert(0, static_cast<std::size_t>(digit) - text.size(), '0');
  return text;
}

int StrUtil::CountChar(std::string_view s, char c) { return static_cast<int>(std::count(s.begin(), s.end(), c)); }

std::pair<std::string, std::string> StrUtil::GetSplitZeroData(int num, int maxDigit) {
  int zeros = maxDigit - ValUtil::GetDigit(num);
  return {zeros > 0 ? std::string(static_cast<std::size_t>(zeros), '0') : std::string(), std::to_string(num)};
}
