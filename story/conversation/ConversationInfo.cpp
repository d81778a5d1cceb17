/*
 * Pairs the starts and ends of a script's directions and exchanges its remarks with
 * comma-separated text. Each remark writes and reads its own record through RemarkInfo, while
 * ConversationCsv supplies the slot columns and splits the text. Copy and import build the new
 * remarks aside and replace Infos in one step at the end. AdditionalAssets is left alone by all of
 * these.
 */
#include "story/conversation/ConversationInfo.h"

#include <algorithm>
#include <istream>
#include <iterator>

#include "engine/core/Log.h"
#include "framework/core/CsvExporter.h"
#include "story/conversation/ConversationCsv.h"

namespace Conversation {

TW_DEFINE_TYPE(ConversationInfo, "Conversation.ConversationInfo") {
  TW_FIELD(Infos);
  TW_FIELD(AdditionalAssets);
}

ConversationInfo::ConversationInfo() : Infos(1) {}

ID::ConversationID ConversationInfo::SourceID() const { return ID::ConversationID::Parse(_enumName); }

void ConversationInfo::MakeDirectionLinkList(std::vector<DirectionLink>& list) const {
  list.clear();
  for (std::size_t i = 0; i < Infos.size(); ++i) {
    const DirectionInfo& start = Infos[i].DirectionInfo;
    if (!start.IsEvent("1")) continue;
    DirectionLink link;
    // The start is added first and its end second, so a link holds one or two entries in rising
    // remark order. With starts at remarks 2 and 4 and an end at 6, all of one DirectionID, the
    // links are 2 to 6 and 4 to 6.
    link.AddData(static_cast<std::int32_t>(i), start);
    // Another start on the way does not stop the search.
    for (std::size_t j = i + 1; j < Infos.size(); ++j) {
      const DirectionInfo& end = Infos[j].DirectionInfo;
      if (end.IsEvent("2") && end.DirectionID == start.DirectionID) {
        link.AddData(static_cast<std::int32_t>(j), end);
        break;
      }
    }
    list.push_back(std::move(link));
  }
}

void ConversationInfo::Copy(const ConversationInfo& o) {
  // Filling a separate list first keeps the copy right even when o is this same script.
  std::vector<RemarkInfo> remarks(o.Infos.size());
  for (std::size_t i = 0; i < o.Infos.size(); ++i) remarks[i].Copy(o.Infos[i]);
  Infos = std::move(remarks);
}

bool ConversationInfo::ExportCsv(CsvExporter& csv) const {
  if (Infos.empty()) {
    engine::Log::Error("Conversation" + (_enumName.empty() ? "" : " " + _enumName) +
                       " has no remarks: nothing to export.");
    return false;
  }
  std::size_t slots = 0;
  // The header must be wide enough for the fullest remark: remarks with 1, 3 and 2 pictures give
  // three groups of slot columns.
  for (const RemarkInfo& remark : Infos) slots = std::max(slots, remark.SpriteInfos.size());
  std::vector<std::string> header{"Name", "Script", "Sprites"};
  for (std::size_t i = 0; i < slots; ++i) {
    std::vector<std::string> columns = ConversationCsv::SlotColumns(i);
    header.insert(header.end(), columns.begin(), columns.end());
  }
  csv.Header(header);
  csv.Comment("Remarks");
  for (const RemarkInfo& remark : Infos) remark.ExportCsv(csv);
  return true;
}

bool ConversationInfo::ImportCsv(std::istream& reader, std::string* error) {
  const std::string text{std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()};
  // Records, not lines, are counted below; text with two records or fewer leaves Infos empty and
  // still returns true.
  std::vector<ConversationCsv::Record> records = ConversationCsv::SplitRecords(text);
  std::vector<RemarkInfo> remarks;
  // The header and the comment line.
  for (std::size_t r = 2; r < records.size(); ++r) {
    RemarkInfo remark;
    std::string why;
    if (!remark.ImportCsv(records[r].text, &why)) {
      const std::string message = "Conversation CSV import" + (_enumName.empty() ? "" : " of " + _enumName) +
                                  " failed at line " + std::to_string(records[r].line) + ": " + why +
                                  ". The script is unchanged.";
      engine::Log::Error(message);
      if (error) *error = message;
      return false;
    }
    remarks.push_back(std::move(remark));
  }
  Infos = std::move(remarks);
  return true;
}

}  // namespace Conversation
