/*
 * Splits a script's text into numbered records and a record into values, and names the columns of
 * a picture slot. SplitRecords comes first, and each record's text then goes to ReadFields, which
 * checks the quoting and brings non-empty values into quoted form. A value that breaks the rules
 * yields no result and a reason that gives its position.
 */
#include "story/conversation/ConversationCsv.h"

#include <algorithm>
#include <array>

#include "framework/core/CsvImporter.h"
#include "framework/core/NetFormat.h"

namespace Conversation {
namespace {

constexpr std::array<const char*, 10> kSlotColumns{"Active[{0}]", "PosID[{0}]",  "Ref[{0}]",  "Sprite[{0}]",
                                                   "PivotX[{0}]", "PivotY[{0}]", "PosX[{0}]", "PosY[{0}]",
                                                   "Angle[{0}]",  "Scale[{0}]"};

// A quoted value ends with its closing quote, and every quote inside is doubled.
bool IsWellQuoted(std::string_view field) {
  // A lone quote is too short to be both opening and closing quote, hence the size test; "" passes
  // as an empty value.
  if (field.size() < 2 || field.back() != '"') return false;
  std::string_view inner = field.substr(1, field.size() - 2);
  for (std::size_t i = 0; i < inner.size(); ++i) {
    if (inner[i] != '"') continue;
    // Quotes inside must come in pairs: "a""b" passes, "a"b" does not. The extra step below skips
    // the second quote of a pair.
    if (i + 1 >= inner.size() || inner[i + 1] != '"') return false;
    ++i;
  }
  return true;
}

}  // namespace

std::vector<std::string> ConversationCsv::SlotColumns(std::size_t slot) {
  std::vector<std::string> names;
  for (const char* format : kSlotColumns) names.push_back(NetFormat::Composite(format, {static_cast<int>(slot)}));
  return names;
}

std::size_t ConversationCsv::SlotColumnCount() { return kSlotColumns.size(); }

std::vector<ConversationCsv::Record> ConversationCsv::SplitRecords(std::string_view text) {
  std::vector<Record> records;
  std::size_t line = 1;
  for (std::string& record : CsvImporter::SplitLines(text)) {
    // Breaks left in a record lie inside quoted values. They are counted here because the text is
    // moved away before the line number advances.
    const std::size_t breaks = static_cast<std::size_t>(std::count(record.begin(), record.end(), '\n'));
    // A text written with CR LF line ends.
    if (!record.empty() && record.back() == '\r') record.pop_back();
    records.push_back({line, std::move(record)});
    line += breaks + 1;
  }
  return records;
}

std::optional<std::vector<std::string>> ConversationCsv::ReadFields(std::string_view record, std::string& why) {
  std::vector<std::string> fields = CsvImporter::SplitLine(record, ",");
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::string& field = fields[i];
    const std::string column = "value " + std::to_string(i + 1);
    // An empty value stays empty and gets no quotes, unlike one written as "".
    if (field.empty()) continue;
    if (field.front() == '"') {
      if (!IsWellQuoted(field)) {
        why = column + " has a quote that is neither doubled nor closing the value (or the value is never closed)";
        return std::nullopt;
      }
    } else if (field.find('"') != std::string::npos) {
      why = column + " has a quote but does not start with one";
      return std::nullopt;
    } else {
      // An unquoted value is taken as it stands.
      field = '"' + field + '"';
    }
  }
  return fields;
}

}  // namespace Conversation
