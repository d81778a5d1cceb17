#pragma once
// The comma-separated text of conversation scripts, read as RFC 4180 reads
// it: a value may be quoted, a quote inside a quoted value is doubled, and a
// quoted value may hold separators and line breaks. Records are numbered by
// the text line they start on, so an error can say where it is.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Conversation {

class ConversationCsv {
 public:
  ConversationCsv() = delete;

  struct Record {
    std::size_t line;  // 1-based line of the text where the record starts
    std::string text;  // without its line break (nor a carriage return before it)
  };

  // The columns of one picture slot: "Active[i]", "PosID[i]", ... "Scale[i]".
  static std::vector<std::string> SlotColumns(std::size_t slot);
  static std::size_t SlotColumnCount();

  // The records of a text: split at line breaks outside quotes.
  static std::vector<Record> SplitRecords(std::string_view text);
  // The values of one record, each quoted as CsvImporter takes them; none
  // when a value is not well-formed (the reason in `why`).
  static std::optional<std::vector<std::string>> ReadFields(std::string_view record, std::string& why);
};

}  // namespace Conversation
