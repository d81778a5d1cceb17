/*
 * Copies one conversation step and carries its name, line and pictures to and from comma-separated
 * text. Export writes one record per remark, while import takes back only the two texts, so a
 * round trip loses the pictures. Sound, direction and timing never enter the record.
 */
#include "story/conversation/RemarkInfo.h"

#include <optional>

#include "framework/core/CsvExporter.h"
#include "framework/core/CsvImporter.h"
#include "framework/core/TextParse.h"
#include "story/conversation/ConversationCsv.h"

namespace Conversation {

TW_DEFINE_TYPE(RemarkInfo, "Conversation.RemarkInfo") {
  TW_FIELD(IsAnimationOnly);
  TW_FIELD(AutoSkipSecond);
  TW_FIELD(NameText);
  TW_FIELD(Script);
  TW_FIELD(DirectionInfo);
  TW_FIELD(SoundInfos);
  TW_FIELD(SpriteInfos);
}

void RemarkInfo::Copy(const RemarkInfo& o) {
  NameText = o.NameText;
  Script = o.Script;
  // The new list is built aside and then moved in, so copying a remark onto itself still works.
  // Its entries start without a loaded sprite, as SpriteInfo::Copy leaves that out.
  std::vector<SpriteInfo> sprites(o.SpriteInfos.size());
  for (std::size_t i = 0; i < o.SpriteInfos.size(); ++i) sprites[i].Copy(o.SpriteInfos[i]);
  SpriteInfos = std::move(sprites);
}

void RemarkInfo::ExportCsv(CsvExporter& csv) const {
  csv.Append(NameText);
  csv.Append(Script);
  csv.Append(static_cast<int>(SpriteInfos.size()));
  for (const SpriteInfo& sprite : SpriteInfos) {
    // These two values fill columns 0 and 1 of the slot, so the padding starts at 2: with 5
    // columns per slot, three empty cells follow.
    csv.Append(sprite.IsActive ? 1 : 0);
    csv.Append(sprite.PositionID.IntValue());
    // The slot's other columns have no value in a picture entry.
    for (std::size_t c = 2; c < ConversationCsv::SlotColumnCount(); ++c) csv.Append("");
  }
  csv.Break();
}

bool RemarkInfo::ImportCsv(std::string_view line, std::string* error) {
  std::string why;
  std::optional<std::vector<std::string>> fields = ConversationCsv::ReadFields(line, why);
  std::optional<std::int32_t> count;
  if (fields) {
    CsvImporter importer(std::move(*fields));
    std::string name = importer.GetNext();
    std::string script = importer.GetNext();
    if (importer.Index >= static_cast<std::int32_t>(importer.Line.size()))
      why = "the picture count is missing";
    else if (!(count = TextParse::TryInt32(importer.GetNext())))
      why = "the picture count is not an integer";
    // The count proves the record's shape and is then dropped: the pictures are emptied whatever
    // its value.
    if (count) {
      NameText = std::move(name);
      Script = std::move(script);
      SpriteInfos.clear();
      return true;
    }
  }
  if (error) *error = why;
  return false;
}

std::string RemarkInfo::ToString() const { return NameText + " : " + Script; }

}  // namespace Conversation
