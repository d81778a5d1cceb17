#pragma once
// Reads the fields of one record, left to right. The fields come split by the
// caller; each loses its enclosing characters (the quotes CsvExporter wrote),
// and a doubled quote inside a quoted field becomes one. SplitLines and
// SplitLine split text and records at line breaks and separators that stand
// outside quotes, so values holding them come back whole.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CsvImporter {
 public:
  explicit CsvImporter(std::vector<std::string> line);

  std::vector<std::string> Line;
  std::int32_t Index = 0;

  // The field at Index, or empty text past the end; Index advances either way.
  std::string GetNext();
  // GetNext as a decimal 32-bit integer (std::invalid_argument on a malformed
  // text, std::out_of_range beyond 32 bits).
  std::int32_t GetNextInt();
  // GetNext as a decimal float (std::invalid_argument on a malformed text).
  float GetNextFloat();
  // True exactly when GetNext is "1".
  bool GetNextBool();

  // Record lines of text: split at "\n" outside quotes.
  static std::vector<std::string> SplitLines(std::string_view text);
  // Fields of a record line, quotes kept: split at separators outside quotes.
  static std::vector<std::string> SplitLine(std::string_view line, std::string_view split = ",");
};
