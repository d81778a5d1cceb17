#pragma once
// Number texts with leading zeros.
#include <string>
#include <string_view>
#include <utility>

class StrUtil {
 public:
  StrUtil() = delete;

  // num in decimal with "0"s added in front up to digit characters; a longer
  // text comes back unchanged. For a negative number the sign counts towards
  // digit and the zeros go before it (-5 with 3 gives "0-5").
  static std::string ToStrWithZero(int num, int digit);
  static int CountChar(std::string_view s, char c);
  // ("0" repeated maxDigit - ValUtil::GetDigit(num) times or empty, num in decimal),
  // for drawing leading zeros in another style than the digits.
  static std::pair<std::string, std::string> GetSplitZeroData(int num, int maxDigit);
};
